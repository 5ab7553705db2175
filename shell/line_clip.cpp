// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/line_clip.h"

#include <array>

namespace catena {

// Each edge bounds the parameter t by p * t <= q, with t = 0 at the first end and t = 1 at the
// second. From x1 = -10 to x2 = 30 with left = 0, p = -40 and q = -10, so the line enters at t =
// 0.25.
std::optional<Segment> ClipSegment(const Segment& line, const Area& area) {
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    struct Edge {
        double p, q;
        bool vertical;  // the edge fixes x, else y
        double at;
    };
    const std::array<Edge, 4> edges{{
        {-dx, line.x1 - area.left, true, area.left},
        {dx, area.right - line.x1, true, area.right},
        {-dy, line.y1 - area.top, false, area.top},
        {dy, area.bottom - line.y1, false, area.bottom},
    }};
    double enter = 0;
    double leave = 1;
    const Edge* enter_edge = nullptr;
    const Edge* leave_edge = nullptr;
    for (const Edge& edge : edges) {
        // A line parallel to this edge never crosses it, and dividing by p would be by zero. On
        // the edge itself q is 0, which counts as inside.
        if (edge.p == 0) {
            if (edge.q < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = edge.q / edge.p;
        // An end already inside leaves its pointer null and so keeps its given coordinates.
        if (edge.p < 0 && t > enter) {
            enter = t;
            enter_edge = &edge;
        } else if (edge.p > 0 && t < leave) {
            leave = t;
            leave_edge = &edge;
        }
    }
    // Equal values pass: a line touching just a corner gives a segment of no length.
    if (enter > leave) {
        return std::nullopt;
    }
    Segment inside = line;
    const auto at = [&](double t, const Edge& edge, double& x, double& y) {
        x = line.x1 + dx * t;
        y = line.y1 + dy * t;
        (edge.vertical ? x : y) = edge.at;
    };
    if (enter_edge) {
        at(enter, *enter_edge, inside.x1, inside.y1);
    }
    if (leave_edge) {
        at(leave, *leave_edge, inside.x2, inside.y2);
    }
    return inside;
}

}  // namespace catena
