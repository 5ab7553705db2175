// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing/drawing_raster.h"

#include "shell/line_clip.h"

namespace catena {

// Passes Qt's lines and rectangles through ClipSegment as bare coordinates and edges, then back to
// Qt's types, and builds the solid pen; an empty result means that no part of the line is to be
// drawn.
std::optional<QLineF> LineInside(const QLineF& line, const QRectF& area) {
    const auto inside = ClipSegment({line.x1(), line.y1(), line.x2(), line.y2()},
                                    {area.left(), area.top(), area.right(), area.bottom()});
    if (!inside) {
        return std::nullopt;
    }
    return QLineF(inside->x1, inside->y1, inside->x2, inside->y2);
}

QPen LinePen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace catena
