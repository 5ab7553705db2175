// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts that the forms were designed in, for every adapter: the runtime's default font and
// the free families that stand in for the designed Windows ones.
#pragma once

#include <array>
#include <string_view>

namespace catena {

// The runtime's default font, for which every layout was drawn up.
inline constexpr std::string_view kDefaultFontFamily = "MS Sans Serif";
inline constexpr double kDefaultFontPoints = 8;

// The Liberation fonts have the same metrics as their usual Windows stand-ins, so the designed
// captions keep their fit.
struct FontStandIn {
    std::string_view designed;
    std::string_view free;
};
inline constexpr std::array kFontStandIns{
    FontStandIn{kDefaultFontFamily, "Liberation Sans"},
    FontStandIn{"Courier New", "Liberation Mono"},
};

}  // namespace catena
