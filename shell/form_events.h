// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The event handlers of a form, by control, as the runtime dispatches them.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace catena {

struct FormEvents {
    std::function<void()> activate;  // Form_Activate; empty when the form has none
    std::vector<std::pair<std::string_view, std::function<void()>>> clicks;   // by button
    std::vector<std::pair<std::string_view, std::function<void()>>> changes;  // by scroll bar
};

}  // namespace catena
