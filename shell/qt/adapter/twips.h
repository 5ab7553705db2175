// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Designed sizes are in twips, 1440 to the inch; the screen's logical DPI turns them into pixels.
#pragma once

#include <cmath>

namespace catena {

inline constexpr double kTwipsPerInch = 1440;

inline int TwipsToPixels(int twips, double dots_per_inch) {
    return static_cast<int>(std::lround(twips * dots_per_inch / kTwipsPerInch));
}

}  // namespace catena
