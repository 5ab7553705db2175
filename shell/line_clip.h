// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The part of a line inside a rectangle, for every output of a drawing: lines from far outside
// would otherwise overflow a rasteriser's coordinates or fill a file with huge numbers.
#pragma once

#include <optional>

namespace catena {

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Area {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Liang-Barsky. An end cut at an edge takes that edge's coordinate exactly, which interpolating
// from far away would lose. Nothing when no part of the line is inside.
std::optional<Segment> ClipSegment(const Segment& line, const Area& area);

}  // namespace catena
