// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How a drawing call lands on a device: where a user point goes, which whole pixels a dot fills
// and which part of a line is drawn with which pen. The retained picture and the exports both
// draw through these, so that an export at the window's pixels is the picture, pixel for pixel.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <optional>

#include "shell/dot_placement.h"
#include "shell/user_scale.h"

namespace catena {

// A user point on a device with that many device units per logical pixel across and down.
inline QPointF Place(const UserScale& scale, float x, float y, double across, double down) {
    return {x * scale.pixels_per_unit_x * across, y * scale.pixels_per_unit_y * down};
}

inline bool IsFinite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// The first pixel of a dot of that side whose unrounded start is that, held near the device so
// that a point far outside stays a whole number.
inline int DotStart(double start, int side, int extent) {
    // Held first and rounded down after, which gives the same whole number as the other way
    // round since the bounds are whole, and lets the rounding be a conversion to int.
    const double held = std::clamp(start, -double(side), double(extent));
    const int toward_zero = static_cast<int>(held);
    return toward_zero - (toward_zero > held);
}

// The square of whole pixels that a dot of that side centred on the point fills, clipped to the
// device; empty when none of it is on the device or the point is not finite. Inline, since a
// pass places a thousand dots.
inline QRect DotPixels(QPointF centre, int side, QSize device) {
    const double x = DotOrigin(centre.x(), side);
    const double y = DotOrigin(centre.y(), side);
    // Most dots lie wholly on the device, where rounding down is a conversion and nothing is
    // clipped; no comparison holds for a coordinate that is not a number.
    if (x >= 0 && y >= 0 && x < device.width() - side + 1 && y < device.height() - side + 1) {
        return {static_cast<int>(x), static_cast<int>(y), side, side};
    }
    if (!IsFinite(centre)) {
        return {};
    }
    const int left = DotStart(x, side, device.width());
    const int top = DotStart(y, side, device.height());
    const QPoint first(std::max(left, 0), std::max(top, 0));
    const QPoint last(std::min(left + side, device.width()) - 1,
                      std::min(top + side, device.height()) - 1);
    if (first.x() > last.x() || first.y() > last.y()) {
        return {};
    }
    return {first, last};
}

// The part of the line inside the area, or nothing (Liang-Barsky). Lines from far outside would
// otherwise overflow the rasteriser's coordinates. An end cut at an edge takes that edge's
// coordinate exactly, which interpolating from far away would lose.
std::optional<QLineF> LineInside(const QLineF& line, const QRectF& area);

// The pen of a line: square ends, so that a line is as long as the dots at its ends reach.
QPen LinePen(const QColor& colour, double width);

}  // namespace catena
