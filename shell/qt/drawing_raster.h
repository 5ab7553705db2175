// How a drawing call lands on a device: where a user point goes, which whole pixels a dot fills
// and which part of a line is drawn with which pen. The retained picture and the exports both
// draw through these, so that an export at the window's pixels is the picture, pixel for pixel.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <optional>

#include "shell/drawing_record.h"

namespace catena {

// A user point on a device with that many device units per logical pixel across and down.
inline QPointF Place(const UserScale& scale, float x, float y, double across, double down) {
    return {x * scale.pixels_per_unit_x * across, y * scale.pixels_per_unit_y * down};
}

bool IsFinite(QPointF point);

// The side of a dot of that pen, in whole device pixels.
int DotSide(int pen_width, double device_per_logical);

// The square of whole pixels that a dot of that side centred on the point fills, clipped to the
// device; empty when none of it is on the device.
QRect DotPixels(QPointF centre, int side, QSize device);

// The part of the line inside the area, or nothing (Liang-Barsky). Lines from far outside would
// otherwise overflow the rasteriser's coordinates. An end cut at an edge takes that edge's
// coordinate exactly, which interpolating from far away would lose.
std::optional<QLineF> LineInside(const QLineF& line, const QRectF& area);

// The pen of a line: square ends, so that a line is as long as the dots at its ends reach.
QPen LinePen(const QColor& colour, double width);

}  // namespace catena
