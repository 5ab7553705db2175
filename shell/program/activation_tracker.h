// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which focus changes make a form's Activate run. A form is activated when the program's own
// Show brings it up, and when the user switches to it from another of the program's windows;
// not when a message box over it closes, not on a return from another application, and not
// for the few milliseconds in which the focus bounces between windows shown one after another.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "shell/runtime.h"

namespace catena {

class ActivationTracker {
  public:
    explicit ActivationTracker(std::function<void(FormId)> activate)
        : activate_(std::move(activate)) {}

    // The program's own Show: that form is activated now.
    void Shown(FormId form);
    // The focus moved to a form's window, or (empty) to a message box or to no window of the
    // program at all.
    void FocusMoved(std::optional<FormId> form);
    // The focus has stayed put for the settling delay since its last move.
    void Settled();

  private:
    std::function<void(FormId)> activate_;
    std::optional<FormId> active_;   // the form last activated
    std::optional<FormId> focused_;  // the form that last took the focus
};

}  // namespace catena
