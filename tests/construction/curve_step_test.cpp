// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The step function of the curve pass on its own: the points of a step for the chain, the fields
// and the origin it is given, how many of them lie inside the field, the first one found outside
// and the increment whose rounded angle does not fit.
#include "construction/curve_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "shell/values.h"
#include "tests/construction/step_inputs.h"

namespace catena {
namespace {

const PassChain kDefaultChain = ChainFromRecord(kDefaultRecord, kP1);

StepPoints Step(double sweep_angle, const PassFields& fields = {},
                const PassOrigin& origin = kOrigin, const PassChain& chain = kDefaultChain) {
    return CurveStep(sweep_angle, SweepFactor(kP1, sweep_angle), chain, fields, origin);
}

TEST(SweepFactor, RunsFromZeroToOneWithinTheLastBit) {
    EXPECT_EQ(SweepFactor(kP1, 0), 0.0);
    EXPECT_NEAR(SweepFactor(kP1, 30), 0.5, 1e-7);  // P1 is single precision
    EXPECT_NEAR(SweepFactor(kP1, 90), 1.0, 2 * std::numeric_limits<double>::epsilon());
}

struct Point {
    double x;
    double y;
};

struct KnownStep {
    const char* name;
    PassFields fields;
    double sweep_angle;
    std::vector<Point> points;  // A, B, C, L1, L2, T, as many as are given
    std::optional<Point> S2{};
    std::optional<Point> S3{};
};

class StepOfKnownPoints : public ::testing::TestWithParam<KnownStep> {};

// To the two decimals that the values are known to.
TEST_P(StepOfKnownPoints, GiveTheirPoints) {
    const KnownStep& c = GetParam();
    const StepPoints step = Step(c.sweep_angle, c.fields);
    EXPECT_EQ(step.inside, kStepPointCount);
    EXPECT_FALSE(step.outside);
    EXPECT_FALSE(step.increment_too_large);
    const char* names[] = {"A", "B", "C", "L1", "L2", "T"};
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const ModelPoint& p = step.Point(static_cast<StepPoint>(i));
        EXPECT_NEAR(p.x, c.points[i].x, 0.005) << names[i];
        EXPECT_NEAR(p.y, c.points[i].y, 0.005) << names[i];
    }
    if (c.S2) {
        EXPECT_NEAR(step.S2.x, c.S2->x, 0.005);
        EXPECT_NEAR(step.S2.y, c.S2->y, 0.005);
    }
    if (c.S3) {
        EXPECT_NEAR(step.S3.x, c.S3->x, 0.005);
        EXPECT_NEAR(step.S3.y, c.S3->y, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultChain, StepOfKnownPoints,
    ::testing::Values(
        // t = 0: A at the origin, B and C at the start points of AB and BC, L1 = A, L2 = B, T = A.
        KnownStep{"FirstStep",
                  {},
                  0,
                  {{0, 0}, {49.33, 70.45}, {149.12, 19.60}, {0, 0}, {49.33, 70.45}, {0, 0}},
                  Point{49.33, 70.45},
                  Point{149.12, 19.60}},
        KnownStep{"Sweep30",
                  {},
                  30,
                  {{24.66, 35.22},
                   {99.22, 45.02},
                   {112.19, 13.09},
                   {61.94, 40.12},
                   {105.71, 29.06},
                   {83.83, 34.59}}},
        // t = 1 to within the last bit: L1 = B, L2 = C, T = C.
        KnownStep{"LastStep",
                  {},
                  90,
                  {{49.33, 70.45},
                   {149.12, 19.60},
                   {75.26, 6.58},
                   {149.12, 19.60},
                   {75.26, 6.58},
                   {75.26, 6.58}}},
        // A2 = 60: A swings to sin 60° times its own angle; B and C still start from the whole
        // segments.
        KnownStep{"Increment1Sweep30",
                  {.INT1 = 2},
                  30,
                  {{28.98, 31.77}, {99.22, 45.02}, {112.19, 13.09}}},
        KnownStep{"Increment2Sweep30",
                  {.INT2 = 2},
                  30,
                  {{24.66, 35.22}, {100.73, 48.22}, {112.19, 13.09}}},
        // A single zero coordinate is an ordinary coordinate: AB starts at (0, 10).
        KnownStep{"StartOfABFirstStep",
                  {.PBX = 0, .PBY = 10},
                  0,
                  {{0, 0}, {0, 10}, {99.79, -40.85}, {0, 0}, {0, 10}, {0, 0}},
                  Point{0, 10}},
        KnownStep{"StartOfABSweep30",
                  {.PBX = 0, .PBY = 10},
                  30,
                  {{24.66, 35.22}, {49.90, -15.42}, {62.86, -47.36}}},
        // BC starts 20 to the right of the start of AB, not at (20, 0).
        KnownStep{"StartOfBCFromStartOfAB",
                  {.PBX = 10, .PBY = 10, .PCX = 20, .PCY = 0},
                  0,
                  {{0, 0}, {10, 10}, {30, 10}},
                  Point{10, 10},
                  Point{30, 10}},
        KnownStep{"StartOfBCFromEndOfOA",
                  {.PCX = 20, .PCY = 0},
                  0,
                  {{0, 0}, {49.33, 70.45}, {69.33, 70.45}},
                  Point{49.33, 70.45},
                  Point{69.33, 70.45}},
        KnownStep{"StartOfBCSweep30",
                  {.PBX = 10, .PBY = 10, .PCX = 20, .PCY = 0},
                  30,
                  {{24.66, 35.22},
                   {59.90, -15.42},
                   {-6.93, 3.49},
                   {42.28, 9.90},
                   {26.48, -5.97},
                   {34.38, 1.97}}}),
    [](const ::testing::TestParamInfo<KnownStep>& info) { return info.param.name; });

struct RoundedIncrement {
    double increment;
    double sweep_angle;
    std::optional<int> A2;  // the rounded angle; empty when the segment keeps its own angle
};

class StepIncrementAngle : public ::testing::TestWithParam<RoundedIncrement> {};

// OA points at sin(A2°) times its own 55°, A2 the increment times the sweep angle rounded with
// halves to even.
TEST_P(StepIncrementAngle, TurnsOAByTheRoundedAngle) {
    const StepPoints step = Step(GetParam().sweep_angle, {.INT1 = GetParam().increment});
    ASSERT_GE(step.inside, 1);
    const double factor = GetParam().A2 ? std::sin(*GetParam().A2 * std::numbers::pi / 180) : 1.0;
    const double degrees = std::atan2(step.A.y, step.A.x) * 180 / std::numbers::pi;
    EXPECT_NEAR(degrees, factor * 55, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Rounding, StepIncrementAngle,
                         ::testing::Values(RoundedIncrement{1, 0.5, 0}, RoundedIncrement{1, 1.5, 2},
                                           RoundedIncrement{1, 2.5, 2}, RoundedIncrement{1, 3.5, 4},
                                           RoundedIncrement{-1, 2.5, -2},
                                           RoundedIncrement{0, 0.5, std::nullopt},
                                           RoundedIncrement{0, 90, std::nullopt},
                                           RoundedIncrement{0.1, 90, 9}));

// Without an increment the factor is exactly 1, and the segments point exactly at their own
// angles at every step: the same bits as the cosine and sine of the angle itself.
TEST(CurveStep, ZeroIncrementsKeepEachSegmentExactlyAtItsAngle) {
    const SegmentRecord& record = kDefaultRecord;
    const double BETA1 = kP1 * record.BOA.AsNumber();
    const double BETA2 = kP1 * record.BAB.AsNumber();
    const double BETA3 = kP1 * record.BBC.AsNumber();
    for (double sweep_angle : {0.5, 30.0, 61.5, 90.0}) {
        const double t = SweepFactor(kP1, sweep_angle);
        const StepPoints step = Step(sweep_angle);
        const ModelPoint S2{86 * std::cos(BETA1), 86 * std::sin(BETA1)};
        const ModelPoint S3{S2.x + 112 * std::cos(BETA2), S2.y + 112 * std::sin(BETA2)};
        EXPECT_EQ(step.A, (ModelPoint{t * 86 * std::cos(1.0 * BETA1), t * 86 * std::sin(BETA1)}));
        EXPECT_EQ(step.S2, S2);
        EXPECT_EQ(step.B,
                  (ModelPoint{t * 112 * std::cos(BETA2) + S2.x, t * 112 * std::sin(BETA2) + S2.y}));
        EXPECT_EQ(step.S3, S3);
        EXPECT_EQ(step.C,
                  (ModelPoint{t * 75 * std::cos(BETA3) + S3.x, t * 75 * std::sin(BETA3) + S3.y}));
    }
}

struct PinnedFactor {
    const char* name;
    PassFields fields;
    double sweep_angle;
    StepPoint point;  // the point that the factor turns
    Point at;
};

class StepAngleFactorPrecision : public ::testing::TestWithParam<PinnedFactor> {};

// The angle factor is the sine, taken in double precision, of P1 times A2 formed in single
// precision. Formed in double, or its sine taken in single, the factor moves by 1e-8 or more and
// the point by far more than the four last bits that the comparison allows.
TEST_P(StepAngleFactorPrecision, PinsThePointToItsLastBits) {
    const PinnedFactor& c = GetParam();
    const StepPoints step = Step(c.sweep_angle, c.fields);
    ASSERT_EQ(step.inside, kStepPointCount);
    EXPECT_DOUBLE_EQ(step.Point(c.point).x, c.at.x);
    EXPECT_DOUBLE_EQ(step.Point(c.point).y, c.at.y);
}

// Worked for each: A2, the product P1 * A2 as a float, and its sine as a double.
INSTANTIATE_TEST_SUITE_P(
    DefaultChain, StepAngleFactorPrecision,
    ::testing::Values(
        // A2 = 60, P1 * A2 = 0x1.0c1524p+0 (1.04719758), factor 0.86602541835490165.
        PinnedFactor{
            "OAAt60", {.INT1 = 2}, 30, StepPoint::A, {28.977597395739004, 31.769463690647243}},
        // A2 = -135, P1 * A2 = -0x1.2d97c8p+1 (-2.3561945), factor -0.70710677697046564.
        PinnedFactor{"ABAtMinus135",
                     {.INT2 = -3},
                     45,
                     StepPoint::B,
                     {124.16737993232348, 96.35080836191743}},
        // 0.7 * 77.5 = 54.25, A2 = 54, P1 * A2 = 0x1.e28c72p-1 (0.942477763),
        // factor 0.80901697475596202.
        PinnedFactor{
            "BCAt54", {.INT3 = 0.7}, 77.5, StepPoint::C, {83.470109817853455, 52.027635975876223}},
        // All three at sweep 61: -1.5 * 61 = -91.5 rounds to A2 = -92 (half to even),
        // P1 * A2 = -0x1.9b0f58p+0, factor -0.99939082823325232; 4 * 61 = 244,
        // P1 * A2 = 0x1.108cf6p+2, factor -0.89879413308755984; -6 * 61 = -366,
        // P1 * A2 = -0x1.98d37p+2, factor -0.1045285214972714. T combines all three.
        PinnedFactor{"AllThreeA",
                     {.INT1 = -1.5, .INT2 = 4, .INT3 = -6},
                     61,
                     StepPoint::A,
                     {43.178890610084196, -61.589161328022129}},
        PinnedFactor{"AllThreeB",
                     {.INT1 = -1.5, .INT2 = 4, .INT3 = -6},
                     61,
                     StepPoint::B,
                     {138.62916796417636, 110.70721530683036}},
        PinnedFactor{"AllThreeC",
                     {.INT1 = -1.5, .INT2 = 4, .INT3 = -6},
                     61,
                     StepPoint::C,
                     {210.81530383526501, -2.6849449346451415}},
        PinnedFactor{"AllThreeT",
                     {.INT1 = -1.5, .INT2 = 4, .INT3 = -6},
                     61,
                     StepPoint::T,
                     {192.34814815078744, 21.258254170556469}}),
    [](const ::testing::TestParamInfo<PinnedFactor>& info) { return info.param.name; });

struct BorderCase {
    const char* name;
    PassFields fields;
    int inside;  // in the first step
    std::optional<PointOutside> outside;
};

class StepFieldBorder : public ::testing::TestWithParam<BorderCase> {};

// In the first step B and C sit exactly at their start points, so they can be put on the border.
TEST_P(StepFieldBorder, IsInsideAndJustBeyondIsOutside) {
    const StepPoints step = Step(0, GetParam().fields);
    EXPECT_EQ(step.inside, GetParam().inside);
    EXPECT_EQ(step.outside, GetParam().outside);
}

INSTANTIATE_TEST_SUITE_P(
    FirstStep, StepFieldBorder,
    ::testing::Values(
        BorderCase{"BOnTheCorner", {.PBX = 310, .PBY = -225, .PCX = -10, .PCY = 0}, 6, {}},
        BorderCase{"BOnTheOtherCorner", {.PBX = -310, .PBY = 225, .PCX = 10, .PCY = 0}, 6, {}},
        BorderCase{"BJustRight",
                   {.PBX = 310.001, .PBY = 0, .PCX = -10, .PCY = 0},
                   1,
                   PointOutside{StepPoint::B, Axis::X}},
        BorderCase{"BJustBelow",
                   {.PBX = 1, .PBY = -225.001, .PCX = -10, .PCY = 0},
                   1,
                   PointOutside{StepPoint::B, Axis::Y}},
        BorderCase{"COnTheCorner", {.PBX = 300, .PBY = 0, .PCX = 10, .PCY = 225}, 6, {}},
        BorderCase{"CJustRight",
                   {.PBX = 300, .PBY = 0, .PCX = 10.001, .PCY = 0},
                   2,
                   PointOutside{StepPoint::C, Axis::X}},
        BorderCase{"CJustAbove",
                   {.PBX = 300, .PBY = 0, .PCX = 10, .PCY = 225.001},
                   2,
                   PointOutside{StepPoint::C, Axis::Y}},
        // x is tested first.
        BorderCase{"CBothCoordinates",
                   {.PCX = 1000, .PCY = 1000},
                   2,
                   PointOutside{StepPoint::C, Axis::X}}),
    [](const ::testing::TestParamInfo<BorderCase>& info) { return info.param.name; });

// A outside: nothing after it is computed, so B, C and their start points stay at the origin.
TEST(CurveStep, PointOutsideEndsTheStepBeforeTheNextIsComputed) {
    const PassChain long_OA = ChainFromRecord(Record(1000, 0, 112, -27, 75, 190), kP1);
    const StepPoints step = Step(90, {}, kOrigin, long_OA);
    EXPECT_EQ(step.inside, 0);
    EXPECT_EQ(step.outside, (PointOutside{StepPoint::A, Axis::X}));
    EXPECT_NEAR(step.A.x, 1000, 1e-9);
    EXPECT_EQ(step.S2, ModelPoint{});
    EXPECT_EQ(step.B, ModelPoint{});
    EXPECT_EQ(step.S3, ModelPoint{});
    EXPECT_EQ(step.C, ModelPoint{});
}

struct ConstructionOutside {
    const char* name;
    PassFields fields;
    PointOutside outside;
};

class StepConstructionPointOutside : public ::testing::TestWithParam<ConstructionOutside> {};

// L1 and L2 lie between points already found inside, so in a bounded field they stay inside.
// In an unbounded field only a coordinate that is not a number is outside: an infinite start
// point, at t = 0, leaves L1 or L2 undefined. T, between L1 and L2, is never reached this way.
TEST_P(StepConstructionPointOutside, IsTheFirstCoordinateFoundOutside) {
    const float unbounded = std::numeric_limits<float>::infinity();
    const StepPoints step =
        Step(0, GetParam().fields, {.P1 = kP1, .CX = unbounded, .CY = unbounded});
    EXPECT_EQ(step.outside, GetParam().outside);
    EXPECT_EQ(step.inside, static_cast<int>(GetParam().outside.point));
}

INSTANTIATE_TEST_SUITE_P(
    UnboundedField, StepConstructionPointOutside,
    ::testing::Values(
        ConstructionOutside{"L1x", {.PBX = kInf, .PBY = 0}, {StepPoint::L1, Axis::X}},
        ConstructionOutside{"L1y", {.PBX = 1, .PBY = kInf}, {StepPoint::L1, Axis::Y}},
        ConstructionOutside{"L1xBeforeL1y", {.PBX = kInf, .PBY = kInf}, {StepPoint::L1, Axis::X}},
        ConstructionOutside{"L2x", {.PCX = kInf, .PCY = 0}, {StepPoint::L2, Axis::X}},
        ConstructionOutside{"L2y", {.PCX = 0, .PCY = kInf}, {StepPoint::L2, Axis::Y}},
        ConstructionOutside{"L2xBeforeL2y", {.PCX = kInf, .PCY = kInf}, {StepPoint::L2, Axis::X}},
        ConstructionOutside{
            "L1BeforeL2", {.PBX = kInf, .PBY = 0, .PCX = kInf, .PCY = 0}, {StepPoint::L1, Axis::X}},
        ConstructionOutside{"NaNStartOfAB", {.PBX = kNaN, .PBY = 0}, {StepPoint::B, Axis::X}}),
    [](const ::testing::TestParamInfo<ConstructionOutside>& info) { return info.param.name; });

struct TooLarge {
    const char* name;
    PassFields fields;
    double sweep_angle;
    std::optional<int> increment;  // empty: the rounded angles fit
};

class StepIncrementTooLarge : public ::testing::TestWithParam<TooLarge> {};

// The rounded angle is a 16-bit integer; when it does not fit, nothing of the step is computed.
TEST_P(StepIncrementTooLarge, NamesTheFirstIncrementThatDoesNotFit) {
    const StepPoints step = Step(GetParam().sweep_angle, GetParam().fields);
    EXPECT_EQ(step.increment_too_large, GetParam().increment);
    EXPECT_EQ(step.inside, GetParam().increment ? 0 : kStepPointCount);
}

INSTANTIATE_TEST_SUITE_P(
    Increments, StepIncrementTooLarge,
    ::testing::Values(TooLarge{"T1FitsAt81_5", {.INT1 = 400}, 81.5, std::nullopt},  // 32600
                      TooLarge{"T1AtSweep82", {.INT1 = 400}, 82, 1},                // 32800
                      TooLarge{"T2AtSweep82", {.INT2 = 400}, 82, 2},
                      TooLarge{"T3AtSweep82", {.INT3 = 400}, 82, 3},
                      TooLarge{"NegativeT1", {.INT1 = -400}, 82, 1},
                      TooLarge{"T1BeforeT2", {.INT1 = 400, .INT2 = 400}, 82, 1},
                      TooLarge{"T2BeforeT3", {.INT2 = 500, .INT3 = 500}, 66, 2},
                      TooLarge{"LargestThatFits", {.INT1 = 364.08}, 90, std::nullopt},  // 32767.2
                      TooLarge{"JustTooLarge", {.INT1 = 364.09}, 90, 1},
                      TooLarge{"InfiniteEvenAtZero", {.INT2 = kInf}, 0, 2},
                      TooLarge{"HugeAtTheSecondStep", {.INT3 = 1e300}, 0.5, 3}),
    [](const ::testing::TestParamInfo<TooLarge>& info) { return info.param.name; });

// Over many chains, fields and steps, the points counted inside are inside, the first point
// outside is outside on the coordinate named and, when that is y, inside on x.
TEST(CurveStep, RandomStepsCountInsideAndOutsideByTheRule) {
    std::mt19937 random(20240501);
    std::uniform_real_distribution<double> length(-250, 250);
    std::uniform_real_distribution<double> angle(-360, 360);
    std::uniform_real_distribution<double> increment(-5, 5);
    std::uniform_int_distribution<int> step_index(0, 180);
    auto inside = [](double value, float half) { return std::fabs(value) <= half; };
    for (int i = 0; i < 5000; ++i) {
        const PassChain chain =
            ChainFromRecord(Record(length(random), angle(random), length(random), angle(random),
                                   length(random), angle(random)),
                            kP1);
        const PassFields fields{.INT1 = increment(random),
                                .INT2 = increment(random),
                                .INT3 = increment(random),
                                .PBX = length(random),
                                .PBY = length(random),
                                .PCX = length(random),
                                .PCY = length(random)};
        const StepPoints step = Step(0.5 * step_index(random), fields, kOrigin, chain);
        ASSERT_FALSE(step.increment_too_large);
        for (int k = 0; k < step.inside; ++k) {
            const ModelPoint& p = step.Point(static_cast<StepPoint>(k));
            ASSERT_TRUE(inside(p.x, kOrigin.CX) && inside(p.y, kOrigin.CY)) << i << " " << k;
        }
        ASSERT_EQ(step.outside.has_value(), step.inside < kStepPointCount) << i;
        if (step.outside) {
            ASSERT_EQ(static_cast<int>(step.outside->point), step.inside) << i;
            const ModelPoint& p = step.Point(step.outside->point);
            if (step.outside->axis == Axis::X) {
                ASSERT_FALSE(inside(p.x, kOrigin.CX)) << i;
            } else {
                ASSERT_TRUE(inside(p.x, kOrigin.CX) && !inside(p.y, kOrigin.CY)) << i;
            }
        }
    }
}

// de Casteljau's construction against the Bernstein form of the quadratic Bézier curve, over
// many random chains, fields and steps in a field that holds them all: T is
// (1 - t)^2 A + 2t(1 - t) B + t^2 C, L1 lies on the segment AB and L2 on BC.
TEST(CurveStep, DeCasteljauIsTheBernsteinFormWithL1AndL2OnTheirSegments) {
    std::mt19937 random(20260105);
    std::uniform_real_distribution<double> length(-250, 250);
    std::uniform_real_distribution<double> angle(-360, 360);
    std::uniform_real_distribution<double> increment(-5, 5);
    std::uniform_real_distribution<double> sweep(0, 90);
    const PassOrigin everywhere{.P1 = kP1, .CX = 1e6, .CY = 1e6};
    auto minus = [](const ModelPoint& p, const ModelPoint& q) {
        return ModelPoint{p.x - q.x, p.y - q.y};
    };
    auto dot = [](const ModelPoint& p, const ModelPoint& q) { return p.x * q.x + p.y * q.y; };
    auto cross = [](const ModelPoint& p, const ModelPoint& q) { return p.x * q.y - p.y * q.x; };
    // On the segment from p to q: collinear with it, and between its ends, to within a few
    // rounding errors of the coordinates' size.
    auto on_segment = [&](const ModelPoint& point, const ModelPoint& p, const ModelPoint& q,
                          double tolerance) {
        const ModelPoint along = minus(q, p);
        const ModelPoint to = minus(point, p);
        const double length2 = dot(along, along);
        return std::fabs(cross(along, to)) <= tolerance * std::sqrt(length2) &&
               dot(along, to) >= -tolerance * std::sqrt(length2) &&
               dot(along, to) <= length2 + tolerance * std::sqrt(length2);
    };
    for (int i = 0; i < 10000; ++i) {
        const PassChain chain =
            ChainFromRecord(Record(length(random), angle(random), length(random), angle(random),
                                   length(random), angle(random)),
                            kP1);
        const PassFields fields{.INT1 = increment(random),
                                .INT2 = increment(random),
                                .INT3 = increment(random),
                                .PBX = length(random),
                                .PBY = length(random),
                                .PCX = length(random),
                                .PCY = length(random)};
        const double sweep_angle = sweep(random);
        const double t = SweepFactor(kP1, sweep_angle);
        const StepPoints step = CurveStep(sweep_angle, t, chain, fields, everywhere);
        ASSERT_EQ(step.inside, kStepPointCount) << i;
        const double size =
            std::max({std::fabs(step.A.x), std::fabs(step.A.y), std::fabs(step.B.x),
                      std::fabs(step.B.y), std::fabs(step.C.x), std::fabs(step.C.y), 1.0});
        const double tolerance = 8 * std::numeric_limits<double>::epsilon() * size;
        const double u = 1 - t;
        const ModelPoint bernstein{u * u * step.A.x + 2 * t * u * step.B.x + t * t * step.C.x,
                                   u * u * step.A.y + 2 * t * u * step.B.y + t * t * step.C.y};
        EXPECT_NEAR(step.T.x, bernstein.x, tolerance) << i;
        EXPECT_NEAR(step.T.y, bernstein.y, tolerance) << i;
        EXPECT_TRUE(on_segment(step.L1, step.A, step.B, tolerance)) << i;
        EXPECT_TRUE(on_segment(step.L2, step.B, step.C, tolerance)) << i;
    }
}

}  // namespace
}  // namespace catena
