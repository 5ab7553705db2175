// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One form as the program holds it: its window built from the layout, its runtime adapter, and
// its handlers wired to the controls, each click and change run through the handler gate.
#pragma once

#include <functional>
#include <memory>

#include "shell/form_events.h"
#include "shell/form_layout.h"
#include "shell/qt/form_window.h"
#include "shell/qt/handler_gate.h"
#include "shell/qt/qt_runtime.h"
#include "shell/title_document.h"

namespace catena {

class FormHost {
  public:
    FormHost(const FormLayout& layout, const TitleDocument* document, Navigator& navigator,
             HandlerGate& gate);

    FormWindow& Window() { return *window_; }
    QtRuntime& Runtime() { return *runtime_; }

    // Connects the buttons and scroll bars to their handlers and keeps the activation handler.
    void Wire(FormEvents events);
    // Form_Activate, or an empty function when the form has none.
    const std::function<void()>& ActivateHandler() const { return activate_; }

  private:
    HandlerGate& gate_;
    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<QtRuntime> runtime_;
    std::function<void()> activate_;
};

}  // namespace catena
