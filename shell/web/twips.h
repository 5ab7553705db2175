// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Designed sizes are in twips, 1440 to the inch; a CSS pixel is a 96th of an inch, so 15 twips.
#pragma once

#include <cmath>

namespace catena {

inline constexpr double kCssPixelsPerInch = 96;
inline constexpr double kTwipsPerCssPixel = 15;

// Whole CSS pixels, as the desktop rounds twips to its pixels at 96 dots per inch.
inline int TwipsToCssPixels(int twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerCssPixel));
}

// A font's size in CSS pixels for its points.
inline double PointsToCssPixels(double points) {
    return points * kCssPixelsPerInch / 72;
}

}  // namespace catena
