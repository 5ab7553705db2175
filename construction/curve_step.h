// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One step of the curve pass as pure arithmetic: from the sweep angle, its sweep factor t, the
// chain as the pass took it at its start, the seven field values and the plot window's origin,
// to the moving points A, B, C, de Casteljau's construction L1, L2, T, and where the step stops.
// It draws nothing and reports nothing; CALCOLA draws and reports what it finds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "construction/segment_record.h"

namespace catena {

// The plot window's field values, as its seven readers leave them.
struct PassFields {
    double INT1 = 0;  // angle increment t1, of OA
    double INT2 = 0;  // angle increment t2, of AB
    double INT3 = 0;  // angle increment t3, of BC
    double PBX = 0;   // start point of AB; both 0: AB starts at the end of OA
    double PBY = 0;
    double PCX = 0;  // start of BC from the start of AB; both 0: BC starts at the end of AB
    double PCY = 0;
};

struct PassOrigin {
    float P1 = 0;  // degrees-to-radians factor
    float CX = 0;  // user coordinates of the origin O, and the half-sizes of the field
    float CY = 0;
};

// A point relative to the origin O, x to the right and y upwards.
struct ModelPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ModelPoint&, const ModelPoint&) = default;
};

// One segment as the pass takes it at its start: its length, its angle in radians, and that
// angle's cosine and sine, which every step with an angle factor of exactly 1 uses as they are.
struct ChainSegment {
    double length = 0;
    double angle = 0;
    double cos_angle = 0;
    double sin_angle = 0;
};

// OA, AB and BC, copied from the segment record with their angles turned into radians.
struct PassChain {
    ChainSegment OA;
    ChainSegment AB;
    ChainSegment BC;
};

PassChain ChainFromRecord(const SegmentRecord& record, float P1);

// The sweep factor of a sweep angle in degrees.
double SweepFactor(float P1, double sweep_angle);

// The points of a step in the order the step finds them.
enum class StepPoint : std::uint8_t { A, B, C, L1, L2, T };
inline constexpr int kStepPointCount = 6;

enum class Axis : std::uint8_t { X, Y };

// The first point found outside the field and its first coordinate outside, x before y.
struct PointOutside {
    StepPoint point;
    Axis axis;
    friend bool operator==(const PointOutside&, const PointOutside&) = default;
};

struct StepPoints {
    ModelPoint S2;  // start of AB
    ModelPoint S3;  // start of BC
    ModelPoint A, B, C, L1, L2, T;
    // How many of A, B, C, L1, L2, T were found inside, in that order. The point after them,
    // when there is one, was found outside or not computed; nothing after it is computed and
    // stays at the origin.
    int inside = 0;
    std::optional<PointOutside> outside;
    // 1, 2 or 3: the increment whose rounded angle does not fit a 16-bit integer. Nothing of the
    // step is computed, and the pass ends.
    std::optional<int> increment_too_large;

    const ModelPoint& Point(StepPoint point) const;
};

StepPoints CurveStep(double sweep_angle, double t, const PassChain& chain, const PassFields& fields,
                     const PassOrigin& origin);

}  // namespace catena
