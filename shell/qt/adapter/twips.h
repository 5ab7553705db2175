// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Designed sizes are in twips; the screen's logical DPI turns them into pixels.
#pragma once

#include <cmath>

#include "shell/units.h"

namespace catena {

inline int TwipsToPixels(int twips, double dots_per_inch) {
    return static_cast<int>(std::lround(twips * dots_per_inch / kTwipsPerInch));
}

}  // namespace catena
