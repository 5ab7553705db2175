// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/curve_step.h"

#include <array>
#include <cmath>

#include "shell/values.h"
#include "third_party/musl-math/musl_trig.h"

namespace catena {
namespace {

ChainSegment Segment(const SegmentValue& length, const SegmentValue& degrees, float P1) {
    // The angle in radians is a double: P1 is single, the angle a double.
    const double angle = P1 * degrees.AsNumber();
    return {.length = length.AsNumber(),
            .angle = angle,
            .cos_angle = catena_cos(angle),
            .sin_angle = catena_sin(angle)};
}

// The factor that multiplies a segment's angle: 1 without an increment, else the sine of the
// increment times the sweep angle, rounded to a whole degree. Empty when the rounded angle does
// not fit a 16-bit integer.
std::optional<double> AngleFactor(double increment, double sweep_angle, float P1) {
    if (increment == 0) {
        return 1.0;
    }
    const std::optional<std::int16_t> A2 = DoubleToInt16(increment * sweep_angle);
    if (!A2) {
        return std::nullopt;
    }
    // Only the product P1 times A2 is single precision; its sine is a double, as every angle
    // factor is.
    return catena_sin(static_cast<double>(P1TimesInt16(P1, *A2)));
}

// The moving end of a segment relative to its start: its length scaled by t, its angle by the
// angle factor. A factor of exactly 1 leaves the angle as it is, and with it its cosine and sine.
ModelPoint Reach(const ChainSegment& segment, double factor, double t) {
    if (factor == 1) {
        return {t * segment.length * segment.cos_angle, t * segment.length * segment.sin_angle};
    }
    const double angle = factor * segment.angle;
    return {t * segment.length * catena_cos(angle), t * segment.length * catena_sin(angle)};
}

ModelPoint Plus(const ModelPoint& p, const ModelPoint& q) {
    return {p.x + q.x, p.y + q.y};
}

// The whole segment at its own angle.
ModelPoint Whole(const ChainSegment& segment) {
    return {segment.length * segment.cos_angle, segment.length * segment.sin_angle};
}

ModelPoint Between(const ModelPoint& from, const ModelPoint& to, double t) {
    return {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
}

// Both comparisons are written so that a coordinate that is not a finite number is outside too;
// the border is inside.
bool Found(StepPoints& step, StepPoint point, const ModelPoint& p, const PassOrigin& origin) {
    if (!(std::fabs(p.x) <= origin.CX)) {
        step.outside = PointOutside{point, Axis::X};
        return false;
    }
    if (!(std::fabs(p.y) <= origin.CY)) {
        step.outside = PointOutside{point, Axis::Y};
        return false;
    }
    ++step.inside;
    return true;
}

}  // namespace

PassChain ChainFromRecord(const SegmentRecord& record, float P1) {
    return {.OA = Segment(record.OA, record.BOA, P1),
            .AB = Segment(record.AB, record.BAB, P1),
            .BC = Segment(record.BC, record.BBC, P1)};
}

double SweepFactor(float P1, double sweep_angle) {
    return catena_sin(P1 * sweep_angle);
}

const ModelPoint& StepPoints::Point(StepPoint point) const {
    switch (point) {
        case StepPoint::A:
            return A;
        case StepPoint::B:
            return B;
        case StepPoint::C:
            return C;
        case StepPoint::L1:
            return L1;
        case StepPoint::L2:
            return L2;
        case StepPoint::T:
            break;
    }
    return T;
}

StepPoints CurveStep(double sweep_angle, double t, const PassChain& chain, const PassFields& fields,
                     const PassOrigin& origin) {
    StepPoints step;
    const std::array<double, 3> increments{fields.INT1, fields.INT2, fields.INT3};
    std::array<double, 3> SS{};
    for (std::size_t k = 0; k < SS.size(); ++k) {
        const std::optional<double> factor = AngleFactor(increments[k], sweep_angle, origin.P1);
        if (!factor) {
            step.increment_too_large = static_cast<int>(k) + 1;
            return step;
        }
        SS[k] = *factor;
    }

    step.A = Reach(chain.OA, SS[0], t);
    if (!Found(step, StepPoint::A, step.A, origin)) {
        return step;
    }

    // A single zero coordinate is an ordinary coordinate.
    step.S2 =
        fields.PBX == 0 && fields.PBY == 0 ? Whole(chain.OA) : ModelPoint{fields.PBX, fields.PBY};
    step.B = Plus(Reach(chain.AB, SS[1], t), step.S2);
    if (!Found(step, StepPoint::B, step.B, origin)) {
        return step;
    }

    step.S3 =
        Plus(step.S2, fields.PCX == 0 && fields.PCY == 0 ? Whole(chain.AB)
                                                         : ModelPoint{fields.PCX, fields.PCY});
    step.C = Plus(Reach(chain.BC, SS[2], t), step.S3);
    if (!Found(step, StepPoint::C, step.C, origin)) {
        return step;
    }

    // de Casteljau's construction of the quadratic Bézier curve on A, B, C at t.
    step.L1 = Between(step.A, step.B, t);
    if (!Found(step, StepPoint::L1, step.L1, origin)) {
        return step;
    }
    step.L2 = Between(step.B, step.C, t);
    if (!Found(step, StepPoint::L2, step.L2, origin)) {
        return step;
    }
    step.T = Between(step.L1, step.L2, t);
    Found(step, StepPoint::T, step.T, origin);
    return step;
}

}  // namespace catena
