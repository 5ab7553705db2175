// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What an adapter gives the running program: one window for each form, built from the form's
// layout, and the few services of the toolkit's event loop that the program needs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/form_events.h"
#include "shell/form_layout.h"
#include "shell/program/handler_gate.h"
#include "shell/program/navigator.h"
#include "shell/runtime.h"
#include "shell/title_document.h"

namespace catena {

class PlotWindow;

// One form's window, as an adapter makes it.
class FormSite {
  public:
    virtual ~FormSite() = default;
    virtual Runtime& FormRuntime() = 0;
    // Connects the buttons and scroll bars to their handlers, each run through the gate;
    // keeps the activation handler.
    virtual void Wire(FormEvents events) = 0;
    // Form_Activate, or an empty function when the form has none.
    virtual const std::function<void()>& ActivateHandler() const = 0;
    virtual void ShowAsDesigned() = 0;
    virtual void Close() = 0;
    virtual bool Visible() const = 0;
    // Calls ready once, when the client area is on screen at its final size (at once if it is).
    virtual void WhenOnScreen(std::function<void()> ready) = 0;
};

class ProgramAdapter {
  public:
    virtual ~ProgramAdapter() = default;
    // The form's window, not shown yet; its runtime's Show and End go to the navigator.
    virtual std::unique_ptr<FormSite> Open(FormId form, const FormLayout& layout,
                                           const TitleDocument* document, Navigator& navigator,
                                           HandlerGate& gate) = 0;
    // Calls the function soon after the present event.
    virtual void Later(std::function<void()> function) = 0;
    // Every window has closed.
    virtual void Quit() = 0;
    // The plot window and its logic exist: the adapter adds its extras (menu, explorer, ...).
    virtual void PlotWindowMade(PlotWindow& plot, FormSite& site) = 0;
    // A lesson was opened or saved under that name: e.g. the printed page's title.
    virtual void LessonNamed(const std::string& name) = 0;
};

}  // namespace catena
