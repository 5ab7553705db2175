// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CALCOLA run against the recording adapter with a window of fixed fields: what each step draws,
// in which pen width and colour, what it reports, when the pass ends, and what it keeps of each
// step in its record.
#include "construction/curve_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "shell/recording_runtime.h"
#include "shell/values.h"
#include "tests/construction/step_inputs.h"

namespace catena {
namespace {

using Kind = RecordedCall::Kind;

// The sweep angle of a step, counted from 0.
double SweepAngle(int step) {
    return 0.5 * step;
}

// A window whose fields hold fixed values, or values chosen per step. It notes where in the
// recorded calls each step begins and which colour index it begins with.
class FakeWindow : public PassHost {
  public:
    FakeWindow(const RecordingRuntime& runtime, const std::int16_t& Miocolor)
        : runtime_(runtime), Miocolor_(Miocolor) {}

    PassFields ReadFields() override {
        const int step = static_cast<int>(step_starts.size());
        step_starts.push_back(runtime_.calls.size());
        step_colours.push_back(Miocolor_);
        return fields_at ? fields_at(step) : fields;
    }
    LineMode CurrentLineMode() override { return mode; }

    PassFields fields;
    std::function<PassFields(int step)> fields_at;
    LineMode mode = LineMode::None;
    std::vector<std::size_t> step_starts;
    std::vector<int> step_colours;

  private:
    const RecordingRuntime& runtime_;
    const std::int16_t& Miocolor_;
};

// A point as drawn, back in model coordinates, with the pen width it was drawn with.
struct Drawn {
    double x = 0;
    double y = 0;
    int width = 0;
    std::optional<Colour> colour;
};

class CurvePassTest : public ::testing::Test {
  protected:
    void Pass(const SegmentRecord& record = kDefaultRecord, const PassOrigin& origin = kOrigin) {
        origin_ = origin;
        CALCOLA(runtime, window, origin, record, Miocolor, kept);
    }

    int Steps() const { return static_cast<int>(window.step_starts.size()); }

    // The calls of one step of the passes run so far, counted over all of them.
    std::vector<RecordedCall> StepCalls(int step) const {
        const std::size_t first = window.step_starts.at(step);
        const std::size_t last =
            step + 1 < Steps() ? window.step_starts[step + 1] : runtime.calls.size();
        return {runtime.calls.begin() + first, runtime.calls.begin() + last};
    }

    std::vector<Drawn> Points(int step) const {
        // The pen width carries over from earlier steps.
        int width = 0;
        for (std::size_t i = window.step_starts.at(step); i > 0; --i) {
            if (runtime.calls[i - 1].kind == Kind::Width) {
                width = runtime.calls[i - 1].width;
                break;
            }
        }
        std::vector<Drawn> points;
        for (const RecordedCall& call : StepCalls(step)) {
            if (call.kind == Kind::Width) {
                width = call.width;
            } else if (call.kind == Kind::PSet) {
                points.push_back({call.x1 - origin_.CX, origin_.CY - call.y1, width, call.colour});
            }
        }
        return points;
    }

    std::vector<RecordedCall> Calls(int step, Kind kind) const {
        std::vector<RecordedCall> found;
        for (const RecordedCall& call : StepCalls(step)) {
            if (call.kind == kind) {
                found.push_back(call);
            }
        }
        return found;
    }

    std::vector<std::string> Messages(int step) const {
        std::vector<std::string> texts;
        for (const RecordedCall& call : Calls(step, Kind::MsgBox)) {
            texts.push_back(call.text);
        }
        return texts;
    }

    std::vector<std::string> AllMessages() const {
        std::vector<std::string> texts;
        for (int step = 0; step < Steps(); ++step) {
            for (const std::string& text : Messages(step)) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    std::vector<int> StepsWithLines() const {
        std::vector<int> steps;
        for (int step = 0; step < Steps(); ++step) {
            if (!Calls(step, Kind::Line).empty()) {
                steps.push_back(step);
            }
        }
        return steps;
    }

    RecordingRuntime runtime;
    PassRecord kept;
    std::int16_t Miocolor = 0;
    FakeWindow window{runtime, Miocolor};

  private:
    PassOrigin origin_ = kOrigin;
};

TEST_F(CurvePassTest, DefaultChainSweeps181StepsAllInsideWithSixPointsEach) {
    Pass();
    ASSERT_EQ(Steps(), 181);
    for (int step = 0; step < 181; ++step) {
        EXPECT_EQ(Points(step).size(), 6u) << "step " << step;
    }
    EXPECT_TRUE(AllMessages().empty());
    EXPECT_TRUE(StepsWithLines().empty());
}

struct StepShape {
    LineMode mode;
    std::vector<Kind> calls;
    std::vector<int> widths;
    std::vector<std::optional<Colour>> colours;  // of the points, then of the lines
};

class StepDrawing : public CurvePassTest, public ::testing::WithParamInterface<StepShape> {};

// The sixth step is the first to draw lines; the first pass draws A, B, C in colour 1.
TEST_P(StepDrawing, PenWidthsAndColoursFollowTheTable) {
    window.mode = GetParam().mode;
    Pass();
    std::vector<Kind> kinds;
    std::vector<int> widths;
    std::vector<std::optional<Colour>> colours;
    for (const RecordedCall& call : StepCalls(5)) {
        kinds.push_back(call.kind);
        if (call.kind == Kind::Width) {
            widths.push_back(call.width);
        } else {
            colours.push_back(call.colour);
        }
    }
    EXPECT_EQ(kinds, GetParam().calls);
    EXPECT_EQ(widths, GetParam().widths);
    EXPECT_EQ(colours, GetParam().colours);
}

const std::vector<Kind> kPointCalls{Kind::Width, Kind::PSet,  Kind::PSet, Kind::PSet,  Kind::Width,
                                    Kind::PSet,  Kind::Width, Kind::PSet, Kind::Width, Kind::PSet};

std::vector<Kind> With(std::vector<Kind> calls, std::vector<Kind> more) {
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

INSTANTIATE_TEST_SUITE_P(
    LineModes, StepDrawing,
    ::testing::Values(StepShape{LineMode::None,
                                kPointCalls,
                                {1, 2, 2, 3},
                                {QBColor(1), QBColor(1), QBColor(1), std::nullopt, std::nullopt,
                                 QBColor(2)}},
                      StepShape{LineMode::FirstLevel,
                                With(kPointCalls, {Kind::Width, Kind::Line, Kind::Line}),
                                {1, 2, 2, 3, 1},
                                {QBColor(1), QBColor(1), QBColor(1), std::nullopt, std::nullopt,
                                 QBColor(2), QBColor(2), QBColor(2)}},
                      StepShape{LineMode::SecondLevel,
                                With(kPointCalls, {Kind::Width, Kind::Line}),
                                {1, 2, 2, 3, 1},
                                {QBColor(1), QBColor(1), QBColor(1), std::nullopt, std::nullopt,
                                 QBColor(2), QBColor(3)}}));

struct LineCase {
    LineMode mode;
    // Each line by the indices of its ends among the step's points A, B, C, L1, L2, T.
    std::vector<std::pair<int, int>> ends;
};

class LineCounter : public CurvePassTest, public ::testing::WithParamInterface<LineCase> {};

std::vector<int> EverySixthFrom(int first) {
    std::vector<int> steps;
    for (int step = first; step < 181; step += 6) {
        steps.push_back(step);
    }
    return steps;
}

// At sweep angles 2.5, 5.5, ..., 89.5: the 6th, 12th, ..., 180th step.
TEST_P(LineCounter, DrawsAtEverySixthStepBetweenThatStepsPoints) {
    window.mode = GetParam().mode;
    Pass();
    const std::vector<int> expected = EverySixthFrom(5);
    ASSERT_EQ(expected.size(), 30u);
    EXPECT_EQ(SweepAngle(expected.front()), 2.5);
    EXPECT_EQ(SweepAngle(expected.back()), 89.5);
    EXPECT_EQ(StepsWithLines(), expected);

    for (int step : expected) {
        const std::vector<RecordedCall> lines = Calls(step, Kind::Line);
        const std::vector<std::pair<int, int>>& ends = GetParam().ends;
        ASSERT_EQ(lines.size(), ends.size());
        const std::vector<RecordedCall> points = Calls(step, Kind::PSet);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x1, points[ends[i].first].x1);
            EXPECT_EQ(lines[i].y1, points[ends[i].first].y1);
            EXPECT_EQ(lines[i].x2, points[ends[i].second].x1);
            EXPECT_EQ(lines[i].y2, points[ends[i].second].y1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LineCounter,
                         ::testing::Values(LineCase{LineMode::FirstLevel, {{0, 1}, {1, 2}}},
                                           LineCase{LineMode::SecondLevel, {{3, 4}}}));

struct EarlyEnd {
    const char* name;
    PassFields fields;  // in the 3rd and 4th steps
    std::size_t messages;
};

class StepsEndingEarly : public CurvePassTest, public ::testing::WithParamInterface<EarlyEnd> {};

// A step that ends at a point outside the field does not count: the first lines come at the 8th.
TEST_P(StepsEndingEarly, DoNotMoveTheCounter) {
    window.mode = LineMode::FirstLevel;
    window.fields_at = [ending = GetParam().fields](int step) {
        return step == 2 || step == 3 ? ending : PassFields{};
    };
    Pass();
    EXPECT_EQ(StepsWithLines(), EverySixthFrom(7));
    EXPECT_EQ(AllMessages().size(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheField, StepsEndingEarly,
                         ::testing::Values(EarlyEnd{"AtBSilently", {.PBX = 1000, .PBY = 0}, 0},
                                           EarlyEnd{"AtCWithAMessage", {.PCX = 1000, .PCY = 0}, 2}),
                         [](const ::testing::TestParamInfo<EarlyEnd>& info) {
                             return info.param.name;
                         });

TEST_F(CurvePassTest, LineCounterStartsAgainWithEveryPass) {
    window.mode = LineMode::FirstLevel;
    Pass();  // 181 counted steps leave the counter at 1
    Pass();
    ASSERT_EQ(Steps(), 362);
    std::vector<int> second_pass;
    for (int step : StepsWithLines()) {
        if (step >= 181) {
            second_pass.push_back(step - 181);
        }
    }
    EXPECT_EQ(second_pass, EverySixthFrom(5));
}

TEST_F(CurvePassTest, BorderPointIsDrawnOnTheEdgeOfTheUserScale) {
    window.fields = {.PBX = 310, .PBY = -225, .PCX = -10, .PCY = 0};
    Pass();
    const std::vector<RecordedCall> points = Calls(0, Kind::PSet);
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points[1].x1, 620.0f);
    EXPECT_EQ(points[1].y1, 450.0f);
}

// A model point (x, y) goes to (CX + x, CY - y) worked in double precision and only then
// rounded to single; adding in single precision would round these two to 310 and 225.
TEST_F(CurvePassTest, ModelPointIsMappedInDoubleThenRoundedToSingle) {
    window.fields = {.PBX = 0x1p-16 + 0x1p-41, .PBY = -(0x1p-17 + 0x1p-42)};
    Pass();
    const std::vector<RecordedCall> points = Calls(0, Kind::PSet);
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points[1].x1, std::nextafter(310.0f, 1000.0f));
    EXPECT_EQ(points[1].y1, std::nextafter(225.0f, 1000.0f));
}

TEST_F(CurvePassTest, OutsideAtAOrBEndsTheStepSilently) {
    Pass(Record(1000, 55, 112, -27, 75, 190));
    ASSERT_EQ(Steps(), 181);
    EXPECT_EQ(Points(0).size(), 1u);      // B is the end of the whole OA, far outside
    EXPECT_TRUE(StepCalls(180).empty());  // A itself is outside
    EXPECT_TRUE(AllMessages().empty());
}

struct OutsideC {
    const char* name;
    PassFields fields;
    const char* message;
};

class CAlwaysOutside : public CurvePassTest, public ::testing::WithParamInterface<OutsideC> {};

// x is tested first; each step shows its own message after drawing A and B.
TEST_P(CAlwaysOutside, ReportsOnceInEveryStep) {
    window.fields = GetParam().fields;
    Pass();
    ASSERT_EQ(Steps(), 181);
    for (int step = 0; step < 181; ++step) {
        const std::vector<RecordedCall> calls = StepCalls(step);
        ASSERT_EQ(calls.size(), 4u) << "step " << step;
        EXPECT_EQ(calls[1].kind, Kind::PSet);
        EXPECT_EQ(calls[2].kind, Kind::PSet);
        EXPECT_EQ(calls[3].kind, Kind::MsgBox);
        EXPECT_EQ(calls[3].text, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CAlwaysOutside,
    ::testing::Values(OutsideC{"BothCoordinates", {.PCX = 1000, .PCY = 1000}, "fuori campo X3"},
                      OutsideC{"Left", {.PCX = -1000, .PCY = 0}, "fuori campo X3"},
                      OutsideC{"Above", {.PCX = 0, .PCY = 1000}, "fuori campo Y3"},
                      OutsideC{"Below", {.PCX = 0, .PCY = -1000}, "fuori campo Y3"}),
    [](const ::testing::TestParamInfo<OutsideC>& info) { return info.param.name; });

struct ConstructionOutside {
    const char* name;
    PassFields fields;
    std::size_t points;  // drawn in the first step before the message
    const char* message;
};

class ConstructionPointOutside : public CurvePassTest,
                                 public ::testing::WithParamInterface<ConstructionOutside> {};

// In an unbounded field an infinite start point, at t = 0, leaves L1 or L2 undefined: the step
// draws the points before it, then names the first coordinate outside and ends.
TEST_P(ConstructionPointOutside, ReportsTheFirstCoordinateOutsideAndEndsTheStep) {
    window.fields = GetParam().fields;
    const float unbounded = std::numeric_limits<float>::infinity();
    Pass(kDefaultRecord, {.P1 = kP1, .CX = unbounded, .CY = unbounded});
    EXPECT_EQ(Points(0).size(), GetParam().points);
    EXPECT_EQ(Messages(0), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(StepCalls(0).back().kind, Kind::MsgBox);
}

INSTANTIATE_TEST_SUITE_P(
    UnboundedField, ConstructionPointOutside,
    ::testing::Values(ConstructionOutside{"L1x", {.PBX = kInf, .PBY = 0}, 3, "fuori campo LX1"},
                      ConstructionOutside{"L1y", {.PBX = 1, .PBY = kInf}, 3, "fuori campo LY1"},
                      ConstructionOutside{"L2x", {.PCX = kInf, .PCY = 0}, 4, "fuori campo LX2"},
                      ConstructionOutside{"L2y", {.PCX = 0, .PCY = kInf}, 4, "fuori campo LY2"}),
    [](const ::testing::TestParamInfo<ConstructionOutside>& info) { return info.param.name; });

// The record holds, for each step, what the step function gives for the pass's own inputs, and
// what the pass drew there: as many points as it plotted, at those points' places, its lines
// and whether a message ended the step.
TEST_F(CurvePassTest, RecordKeepsEachStepAsComputedAndDrawn) {
    window.mode = LineMode::FirstLevel;
    // C outside in the steps 20 to 29, the whole chain inside in the others.
    window.fields_at = [](int step) {
        return step >= 20 && step < 30 ? PassFields{.PCX = 1000, .PCY = 0} : PassFields{};
    };
    Pass();
    ASSERT_EQ(kept.step_count, 181);
    EXPECT_FALSE(kept.EndedEarly());
    EXPECT_EQ(kept.origin.CX, kOrigin.CX);
    EXPECT_EQ(kept.origin.CY, kOrigin.CY);
    const PassChain chain = ChainFromRecord(kDefaultRecord, kP1);
    for (int i = 0; i < 181; ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const StepRecord& step = kept.Steps()[static_cast<std::size_t>(i)];
        EXPECT_EQ(step.sweep_angle, SweepAngle(i));
        EXPECT_EQ(step.t, SweepFactor(kP1, SweepAngle(i)));
        const StepPoints expected =
            CurveStep(step.sweep_angle, step.t, chain, window.fields_at(i), kOrigin);
        EXPECT_EQ(step.points.inside, expected.inside);
        EXPECT_EQ(step.points.outside, expected.outside);
        EXPECT_EQ(step.points.T, expected.T);

        const std::vector<RecordedCall> points = Calls(i, Kind::PSet);
        ASSERT_EQ(static_cast<std::size_t>(step.drawn), points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            const ModelPoint& p = step.points.Point(static_cast<StepPoint>(k));
            EXPECT_EQ(points[k].x1, static_cast<float>(kOrigin.CX + p.x));
            EXPECT_EQ(points[k].y1, static_cast<float>(kOrigin.CY - p.y));
        }
        EXPECT_EQ(step.lines == LineMode::FirstLevel, !Calls(i, Kind::Line).empty());
        EXPECT_EQ(step.message == StepMessage::EndedStep, !Messages(i).empty());
        EXPECT_EQ(step.colour_index, 1);
    }
}

TEST_F(CurvePassTest, RecordKeepsTheFirstStepsFieldsAndEndsWithAPassEndingMessage) {
    Miocolor = 13;
    window.fields_at = [](int step) {
        return step == 0 ? PassFields{.INT1 = 400, .PBY = 5} : PassFields{.INT1 = 400};
    };
    Pass();
    ASSERT_EQ(kept.step_count, 165);
    EXPECT_TRUE(kept.EndedEarly());
    EXPECT_EQ(kept.fields.INT1, 400);
    EXPECT_EQ(kept.fields.PBY, 5);
    EXPECT_EQ(kept.Steps()[0].colour_index, 14);
    EXPECT_EQ(kept.Steps()[1].colour_index, 1);
    const StepRecord& last = kept.Steps().back();
    EXPECT_EQ(last.message, StepMessage::EndedPass);
    EXPECT_EQ(last.points.increment_too_large, 1);
    EXPECT_EQ(last.drawn, 0);

    // The next pass starts its record afresh.
    window.fields_at = nullptr;
    window.fields = {};
    Pass();
    EXPECT_EQ(kept.step_count, 181);
    EXPECT_FALSE(kept.EndedEarly());
    EXPECT_EQ(kept.fields.PBY, 0);
}

// Successive passes from index 0: A, B, C in 1, 2, ..., 13, then 14 for one step and 1 after,
// then 2, 3; T always one above.
TEST_F(CurvePassTest, ColourAdvancesEachPassAndWrapsFrom14To1) {
    struct PassColours {
        int first_step;
        int later_steps;
        int after;
    };
    std::vector<PassColours> expected;
    for (int index = 1; index <= 13; ++index) {
        expected.push_back({index, index, index});
    }
    expected.push_back({14, 1, 1});
    expected.push_back({2, 2, 2});
    expected.push_back({3, 3, 3});

    for (std::size_t pass = 0; pass < expected.size(); ++pass) {
        const int first = Steps();
        Pass();
        SCOPED_TRACE("pass " + std::to_string(pass + 1));
        for (int step = first; step < Steps(); ++step) {
            const int index =
                step == first ? expected[pass].first_step : expected[pass].later_steps;
            const std::vector<Drawn> points = Points(step);
            ASSERT_EQ(points.size(), 6u);
            EXPECT_EQ(points[0].colour, QBColor(index)) << "step " << step - first;
            EXPECT_EQ(points[2].colour, QBColor(index));
            EXPECT_EQ(points[5].colour, QBColor(index + 1));
        }
        EXPECT_EQ(Miocolor, expected[pass].after);
    }
}

// The wrap runs at the end of every step, also one that ends before anything is drawn.
TEST_F(CurvePassTest, ColourWrapsAfterAStepThatEndsEarly) {
    Miocolor = 13;
    Pass(Record(kInf, 55, 112, -27, 75, 190));  // A is not a number in the first step
    ASSERT_EQ(Steps(), 181);
    EXPECT_TRUE(StepCalls(0).empty());
    EXPECT_EQ(window.step_colours[0], 14);
    EXPECT_EQ(window.step_colours[1], 1);
    EXPECT_EQ(Miocolor, 1);
}

struct TooLarge {
    const char* name;
    PassFields fields;
    int last_step;  // the step that cannot store its rounded angle
    const char* message;
};

class IncrementTooLarge : public CurvePassTest, public ::testing::WithParamInterface<TooLarge> {};

// Once an increment times the sweep angle, rounded, leaves the 16-bit range, the pass reports it
// once and ends at that step, drawing nothing more.
TEST_P(IncrementTooLarge, ReportsOnceAndEndsThePass) {
    window.fields = GetParam().fields;
    Pass();
    ASSERT_EQ(Steps(), GetParam().last_step + 1);
    EXPECT_EQ(AllMessages(), std::vector<std::string>{GetParam().message});
    ASSERT_EQ(StepCalls(GetParam().last_step).size(), 1u);
    if (GetParam().last_step > 0) {
        EXPECT_EQ(Points(GetParam().last_step - 1).size(), 6u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Increments, IncrementTooLarge,
    ::testing::Values(
        TooLarge{"T1AtSweep82", {.INT1 = 400}, 164, "Incremento t1 troppo grande"},
        TooLarge{"T2AtSweep82", {.INT2 = 400}, 164, "Incremento t2 troppo grande"},
        TooLarge{"T3AtSweep82", {.INT3 = 400}, 164, "Incremento t3 troppo grande"},
        TooLarge{"NegativeT1", {.INT1 = -400}, 164, "Incremento t1 troppo grande"},
        TooLarge{"T1BeforeT2", {.INT1 = 400, .INT2 = 400}, 164, "Incremento t1 troppo grande"},
        TooLarge{"T2BeforeT3", {.INT2 = 500, .INT3 = 500}, 132, "Incremento t2 troppo grande"},
        TooLarge{"JustAtTheLastStep", {.INT1 = 364.09}, 180, "Incremento t1 troppo grande"},
        TooLarge{"HugeAtTheSecondStep", {.INT3 = 1e300}, 1, "Incremento t3 troppo grande"}),
    [](const ::testing::TestParamInfo<TooLarge>& info) { return info.param.name; });

TEST_F(CurvePassTest, ColourWrapsAfterTheStepWithTheIncrementTooLarge) {
    Miocolor = 13;
    window.fields.INT2 = kInf;  // no angle can be stored even at the sweep angle 0
    Pass();
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(AllMessages(), std::vector<std::string>{"Incremento t2 troppo grande"});
    EXPECT_EQ(Miocolor, 1);
}

struct Extreme {
    const char* name;
    SegmentRecord record;
    PassFields fields;
};

class ExtremeValues : public CurvePassTest, public ::testing::WithParamInterface<Extreme> {};

// A coordinate that is not finite counts as outside: whatever the values, nothing is drawn
// outside the field and the only reports are those for C.
TEST_P(ExtremeValues, NeverDrawOutsideTheField) {
    window.mode = LineMode::FirstLevel;
    window.fields = GetParam().fields;
    Pass(GetParam().record);
    EXPECT_EQ(Steps(), 181);
    for (const RecordedCall& call : runtime.calls) {
        if (call.kind == Kind::PSet || call.kind == Kind::Line) {
            for (float x : {call.x1, call.x2}) {
                EXPECT_TRUE(x >= 0 && x <= 620) << FormatCall(call);
            }
            for (float y : {call.y1, call.y2}) {
                EXPECT_TRUE(y >= 0 && y <= 450) << FormatCall(call);
            }
        }
        if (call.kind == Kind::MsgBox) {
            EXPECT_TRUE(call.text == "fuori campo X3" || call.text == "fuori campo Y3")
                << call.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    HugeAndNotFinite, ExtremeValues,
    ::testing::Values(Extreme{"HugeOA", Record(1e308, 55, 112, -27, 75, 190), {}},
                      Extreme{"HugeAB", Record(86, 55, 1e308, -27, 75, 190), {}},
                      Extreme{"HugeBC", Record(86, 55, 112, -27, 1e308, 190), {}},
                      Extreme{"AllHuge", Record(1e308, 55, 1e308, -27, 1e308, 190), {}},
                      Extreme{"AllHugeNegative", Record(-1e308, 55, -1e308, -27, -1e308, 190), {}},
                      Extreme{"HugeAngles", Record(86, 1e308, 112, -1e308, 75, 1e308), {}},
                      Extreme{"HugeStartOfAB", kDefaultRecord, {.PBX = 1e308, .PBY = -1e308}},
                      Extreme{"InfiniteStartOfBC", kDefaultRecord, {.PBX = 1e308, .PCX = 1e308}},
                      Extreme{"HugeStartOfBC", kDefaultRecord, {.PCX = 1e308, .PCY = -1e308}},
                      Extreme{"InfiniteLength", Record(86, 55, kInf, -27, 75, 190), {}},
                      Extreme{"NaNLength", Record(86, 55, 112, -27, kNaN, 190), {}},
                      Extreme{"NaNAngle", Record(86, kNaN, 112, -27, 75, 190), {}},
                      Extreme{"NaNStartOfAB", kDefaultRecord, {.PBX = kNaN, .PBY = 0}},
                      Extreme{"InfiniteStartOfBC2", kDefaultRecord, {.PCX = 0, .PCY = -kInf}},
                      Extreme{"TinyIncrement", kDefaultRecord, {.INT1 = 1e-300, .INT3 = -1e-300}}),
    [](const ::testing::TestParamInfo<Extreme>& info) { return info.param.name; });

}  // namespace
}  // namespace catena
