// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a dot lands on a device, for every surface that draws one, so that the dots of the
// desktop and of any other adapter fill the same pixels.
#pragma once

#include <algorithm>

namespace catena {

// The pen's width in pixels as every surface draws it: 1 to 3, whatever width the form asks for.
inline int PenWidth(int asked) {
    return std::clamp(asked, 1, 3);
}

// The side of a pen's dot in whole device pixels, at that many device pixels per pixel.
inline int DotSide(int pen_width, double device_per_logical) {
    return static_cast<int>(pen_width * device_per_logical);
}

// Where a dot of that side centred on the device coordinate starts, before rounding down: a dot
// of one pixel is the pixel that holds the coordinate, and a wider one grows around it.
inline double DotOrigin(double centre, int side) {
    return centre - side / 2.0 + 0.5;
}

}  // namespace catena
