// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's user scale: units across and down, and the pixels of the client area (logical pixels
// on screen) that one unit spans, fixed from the size of the client area when the scale was set.
// The screen and every output of a drawing set it by these, so that each puts a point where the
// screen puts it.
#pragma once

#include <cmath>

#include "shell/units.h"

namespace catena {

struct UserScale {
    float width = 0;  // ScaleWidth
    float height = 0;
    double pixels_per_unit_x = 1;
    double pixels_per_unit_y = 1;
    friend bool operator==(const UserScale&, const UserScale&) = default;
};

// An extent of no size, or not a number, sets no scale: the present one stays.
inline bool IsUsableExtent(float extent) {
    return std::isfinite(extent) && extent > 0;
}

// That many units across a client area that many pixels wide.
inline UserScale WithScaleWidth(UserScale scale, float width, double client_width) {
    if (IsUsableExtent(width)) {
        scale.width = width;
        scale.pixels_per_unit_x = client_width / static_cast<double>(width);
    }
    return scale;
}

inline UserScale WithScaleHeight(UserScale scale, float height, double client_height) {
    if (IsUsableExtent(height)) {
        scale.height = height;
        scale.pixels_per_unit_y = client_height / static_cast<double>(height);
    }
    return scale;
}

// Units of that many pixels each over a client area of that size.
inline UserScale ScaleOfUnits(double pixels_x, double pixels_y, double client_width,
                              double client_height) {
    return {static_cast<float>(client_width / pixels_x),
            static_cast<float>(client_height / pixels_y), pixels_x, pixels_y};
}

// Centimetres over a client area of that size, on a surface of that many pixels to the inch.
inline UserScale ScaleOfCentimetres(double pixels_per_inch_x, double pixels_per_inch_y,
                                    double client_width, double client_height) {
    return ScaleOfUnits(pixels_per_inch_x / kCentimetresPerInch,
                        pixels_per_inch_y / kCentimetresPerInch, client_width, client_height);
}

}  // namespace catena
