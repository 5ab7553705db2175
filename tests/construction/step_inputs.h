// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests of the curve step and of the curve pass give them: the plot window's origin,
// segment records from plain numbers, and the chain that the known points are worked out from.
#pragma once

#include <limits>

#include "construction/curve_step.h"
#include "construction/segment_record.h"
#include "shell/values.h"

namespace catena {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The plot window's origin with Incr 0.75: the field reaches 310 units across and 225 up and down.
inline constexpr PassOrigin kOrigin{.P1 = kP1, .CX = 310, .CY = 225};

inline SegmentRecord Record(double OA, double BOA, double AB, double BAB, double BC, double BBC) {
    return {SegmentValue::Number(OA),  SegmentValue::Number(BOA), SegmentValue::Number(AB),
            SegmentValue::Number(BAB), SegmentValue::Number(BC),  SegmentValue::Number(BBC)};
}

// The entry window's default segments, stated here as the chain that the tests' known points
// and cases are worked out from.
inline const SegmentRecord kDefaultRecord = Record(86, 55, 112, -27, 75, 190);

}  // namespace catena
