// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runtime adapter in the page: one per form, bound to that form's element. The text boxes
// are the page's input elements, the drawing the form's pixels; a message box suspends the
// handler that asked for it until the user closes it. Show and End go to the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/pressed_button.h"
#include "shell/program/navigator.h"
#include "shell/runtime.h"
#include "shell/web/web_form.h"

namespace catena {

class WebRuntime final : public Runtime {
  public:
    WebRuntime(WebForm& form, Navigator& navigator);

    // Runs a button's click handler; the button's Value is true meanwhile.
    void RunClick(std::string_view button, const std::function<void()>& handler);
    // The user changed the text of the text box of that number.
    void TextEdited(int control);

    std::string Text(std::string_view control) override;
    void SetText(std::string_view control, std::string_view text) override;
    std::uint64_t TextRevision(std::string_view control) override;
    std::uint64_t LatestTextRevision() override;
    void SetBackColor(std::string_view control, Colour colour) override;
    bool ButtonValue(std::string_view control) override;
    int ScrollValue(std::string_view control) override;

    void SetScaleMode(ScaleMode mode) override;
    void SetScaleWidth(float width) override;
    void SetScaleHeight(float height) override;
    float ScaleWidth() override;
    float ScaleHeight() override;
    void SetDrawWidth(int width) override;
    void PSet(float x, float y, std::optional<Colour> colour) override;
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;
    void Cls() override;

    void MsgBox(std::string_view text) override;
    void Show(FormId form) override;
    void End() override;

  private:
    // The revisions are kept here, so that a pass that reads the fields at every step need not
    // ask the page; the page tells of each edit as it happens.
    void Revised(int control);

    WebForm& form_;
    Navigator& navigator_;
    PressedButton pressed_button_;
    std::vector<std::uint64_t> revisions_;  // by control number
    std::uint64_t latest_revision_ = 0;
};

}  // namespace catena
