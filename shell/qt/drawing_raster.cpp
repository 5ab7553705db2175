// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing_raster.h"

#include <array>

namespace catena {

// Cuts a line to a rectangle before it is painted, and makes the pen to paint it with. Each edge
// narrows the stretch of the line, from 0 at its start to 1 at its end, that can lie inside.
std::optional<QLineF> LineInside(const QLineF& line, const QRectF& area) {
    const QPointF from = line.p1();
    const double dx = line.dx();
    const double dy = line.dy();
    struct Edge {
        double p, q;
        bool vertical;  // the edge fixes x, else y
        double at;
    };
    const std::array<Edge, 4> edges{{
        {-dx, from.x() - area.left(), true, area.left()},
        {dx, area.right() - from.x(), true, area.right()},
        {-dy, from.y() - area.top(), false, area.top()},
        {dy, area.bottom() - from.y(), false, area.bottom()},
    }};
    // From (-10, 5) to (30, 5) in an area 0 to 20 wide, the left edge gives enter 10/40 = 0.25 and
    // the right one leave 30/40 = 0.75.
    double enter = 0;
    double leave = 1;
    const Edge* enter_edge = nullptr;
    const Edge* leave_edge = nullptr;
    for (const Edge& edge : edges) {
        // A line parallel to this edge never crosses it: it is wholly outside or not limited here,
        // and dividing by zero is avoided.
        if (edge.p == 0) {
            if (edge.q < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = edge.q / edge.p;
        if (edge.p < 0 && t > enter) {
            enter = t;
            enter_edge = &edge;
        } else if (edge.p > 0 && t < leave) {
            leave = t;
            leave_edge = &edge;
        }
    }
    if (enter > leave) {
        return std::nullopt;
    }
    const auto at = [&](double t, const Edge* edge) {
        QPointF point = from + QPointF(dx, dy) * t;
        if (edge && edge->vertical) {
            point.setX(edge->at);
        } else if (edge) {
            point.setY(edge->at);
        }
        return point;
    };
    // An end that no edge cut is returned unchanged, without recomputing it.
    return QLineF(enter_edge ? at(enter, enter_edge) : line.p1(),
                  leave_edge ? at(leave, leave_edge) : line.p2());
}

QPen LinePen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace catena
