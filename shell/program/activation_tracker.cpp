// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program/activation_tracker.h"

namespace catena {

void ActivationTracker::Shown(FormId form) {
    // The focus is on its way there; a pause that ends before it arrives changes nothing.
    active_ = form;
    focused_ = form;
    activate_(form);
}

void ActivationTracker::FocusMoved(std::optional<FormId> form) {
    // A message box, or a spell in another application, leaves the form beneath it focused.
    if (form) {
        focused_ = form;
    }
}

void ActivationTracker::Settled() {
    if (focused_ && focused_ != active_) {
        active_ = focused_;
        activate_(*focused_);
    }
}

}  // namespace catena
