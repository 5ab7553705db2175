// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runtime adapter on screen: one per form, bound to that form's window. The program-wide
// services, Show and End, go to the program that owns all the forms.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "shell/program/navigator.h"
#include "shell/qt/adapter/form_window.h"
#include "shell/runtime.h"

namespace catena {

class QtRuntime final : public Runtime {
  public:
    QtRuntime(FormWindow& window, Navigator& navigator);
    ~QtRuntime() override;
    QtRuntime(const QtRuntime&) = delete;
    QtRuntime& operator=(const QtRuntime&) = delete;

    // Runs a button's click handler; the button's Value is true meanwhile.
    void RunClick(std::string_view button, const std::function<void()>& handler);

    std::string Text(std::string_view control) override;
    void SetText(std::string_view control, std::string_view text) override;
    std::uint64_t TextRevision(std::string_view control) override;
    std::uint64_t LatestTextRevision() override { return latest_text_revision_; }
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
    // A text box of the form, found once, with the number of times its text has changed.
    struct TextBox {
        QLineEdit* box = nullptr;
        std::uint64_t revision = 0;
        QMetaObject::Connection counting;
    };
    // The text box of that name; any other name ends the program with the name.
    const TextBox& FindTextBox(std::string_view control) const;

    FormWindow& window_;
    Navigator& navigator_;
    std::string pressed_button_;
    std::map<std::string, TextBox, std::less<>> text_boxes_;
    std::uint64_t latest_text_revision_ = 0;
};

}  // namespace catena
