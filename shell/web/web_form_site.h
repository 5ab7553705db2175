// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One form as the running program holds it in the page: its element built from the layout, its
// runtime adapter, and its handlers, which the page's clicks and changes run through the
// handler gate.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "shell/program/form_site.h"
#include "shell/web/web_form.h"
#include "shell/web/web_runtime.h"

namespace catena {

class WebFormSite final : public FormSite {
  public:
    WebFormSite(FormId id, const FormLayout& layout, const TitleDocument* document,
                Navigator& navigator, HandlerGate& gate);

    WebForm& Form() { return form_; }
    WebRuntime& PageRuntime() { return runtime_; }

    Runtime& FormRuntime() override { return runtime_; }
    void Wire(FormEvents events) override;
    const std::function<void()>& ActivateHandler() const override { return activate_; }
    void ShowAsDesigned() override;
    void Close() override;
    bool Visible() const override;
    void WhenOnScreen(std::function<void()> ready) override;

    // What the page reports for this form, by control number.
    void Clicked(int control);
    void Changed(int control);
    // An animation frame: the drawing's changes go on the canvas, and a form shown since the
    // last frame is on screen.
    void Frame();
    // The page's size or pixel ratio changed: while it changes, and once it has settled.
    void Resized(WebDrawing::Fit fit);

  private:
    WebForm form_;
    WebRuntime runtime_;
    HandlerGate& gate_;
    std::map<int, std::function<void()>> clicks_;
    std::map<int, std::function<void()>> changes_;
    std::function<void()> activate_;
    std::vector<std::function<void()>> awaiting_screen_;
};

}  // namespace catena
