// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One form as the program holds it on the desktop: its window built from the layout, its
// runtime adapter, and its handlers wired to the controls, each click and change run through
// the handler gate.
#pragma once

#include <functional>
#include <memory>

#include "shell/form_events.h"
#include "shell/form_layout.h"
#include "shell/program/form_site.h"
#include "shell/program/handler_gate.h"
#include "shell/qt/adapter/form_window.h"
#include "shell/qt/adapter/qt_runtime.h"
#include "shell/title_document.h"

namespace catena {

class FormHost final : public FormSite {
  public:
    // A window manager that never reports the window as shown must not hold its activation back
    // for ever.
    static constexpr int kLongestWaitForScreenMilliseconds = 1000;

    FormHost(const FormLayout& layout, const TitleDocument* document, Navigator& navigator,
             HandlerGate& gate);

    FormWindow& Window() { return *window_; }
    QtRuntime& Runtime() { return *runtime_; }

    catena::Runtime& FormRuntime() override { return *runtime_; }
    void Wire(FormEvents events) override;
    const std::function<void()>& ActivateHandler() const override { return activate_; }
    void ShowAsDesigned() override { window_->ShowAsDesigned(); }
    void Close() override { window_->close(); }
    bool Visible() const override { return window_->isVisible(); }
    // Once the window is exposed, or at the longest wait.
    void WhenOnScreen(std::function<void()> ready) override;

  private:
    HandlerGate& gate_;
    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<QtRuntime> runtime_;
    std::function<void()> activate_;
};

}  // namespace catena
