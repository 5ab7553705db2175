// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which command button of a form is pressed: the one whose Click handler runs, for the button's
// Value, in every adapter that runs the handlers.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace catena {

class PressedButton {
  public:
    // Runs a button's click handler; the button is pressed meanwhile. A handler may run inside
    // another's message box; the outer button is pressed again after.
    void Run(std::string_view button, const std::function<void()>& handler) {
        const std::string outer = std::exchange(pressed_, std::string(button));
        handler();
        pressed_ = outer;
    }

    // Compared in place and from the end, where the names of a form's buttons differ: a pass
    // asks at every step, and a call to the C library's comparison cost more there.
    bool Is(std::string_view button) const {
        return !pressed_.empty() &&
               std::equal(pressed_.rbegin(), pressed_.rend(), button.rbegin(), button.rend());
    }

  private:
    std::string pressed_;
};

}  // namespace catena
