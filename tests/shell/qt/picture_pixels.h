// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a picture holds of one colour, for the tests that read the drawing back pixel by pixel.
#pragma once

#include <QImage>
#include <QRect>

namespace catena {

// How many pixels of the picture are of that colour.
inline int CountOf(const QImage& picture, QRgb colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y) == colour;
        }
    }
    return count;
}

// The smallest rectangle holding every pixel of that colour, and optionally how many there are.
inline QRect BoundsOf(const QImage& picture, QRgb colour, int* count = nullptr) {
    QRect bounds;
    int found = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == colour) {
                bounds |= QRect(x, y, 1, 1);
                ++found;
            }
        }
    }
    if (count) {
        *count = found;
    }
    return bounds;
}

}  // namespace catena
