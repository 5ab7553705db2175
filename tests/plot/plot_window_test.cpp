// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window run against the recording adapter, as a user sees it: its scale and axes, the
// passes its activation and buttons start, and how its seven fields are read.
#include "plot/plot_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "entry/segment_entry_layout.h"
#include "plot/drawing_follower.h"
#include "plot/pass_observer.h"
#include "plot/pass_summary.h"
#include "plot/plot_layout.h"
#include "shell/recording_runtime.h"
#include "shell/values.h"

namespace catena {
namespace {

using Kind = RecordedCall::Kind;

const char* const kIncomplete = "Dati dei segmenti incompleti: premere RIPRENDI i dati";

// Form4 with the state that Form2 and Form3 hold for it.
struct PlotFixture {
    explicit PlotFixture(double incr = 0.75, std::int16_t colour = 0)
        : Incr(incr), Miocolor(colour) {}

    void Activate() { window.Events().activate(); }

    // As the runtime dispatches a click: the button's Value is true while its handler runs.
    void Click(std::string_view button) {
        if (!runtime.Click(button, window.Events())) {
            ADD_FAILURE() << "no handler for " << button;
        }
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const RecordedCall& call : runtime.calls) {
            lines.push_back(FormatCall(call));
        }
        return lines;
    }

    std::vector<RecordedCall> Calls(Kind kind) const {
        std::vector<RecordedCall> found;
        std::copy_if(runtime.calls.begin(), runtime.calls.end(), std::back_inserter(found),
                     [kind](const RecordedCall& call) { return call.kind == kind; });
        return found;
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const RecordedCall& call : Calls(Kind::MsgBox)) {
            texts.push_back(call.text);
        }
        return texts;
    }

    std::size_t FirstIndexOf(Kind kind) const {
        for (std::size_t i = 0; i < runtime.calls.size(); ++i) {
            if (runtime.calls[i].kind == kind) {
                return i;
            }
        }
        return runtime.calls.size();
    }

    RecordingRuntime runtime{kForm4Layout};
    double Incr;
    SegmentRecord segments = DefaultSegments();
    std::int16_t Miocolor;
    PlotWindow window{runtime, Incr, segments, Miocolor};
};

const std::vector<std::string> kAxes{"width 2", "scale 600 450", "line 310 0 310 450 fore",
                                     "line 0 225 600 225 fore"};

std::vector<std::string> Head(const std::vector<std::string>& lines, std::size_t count) {
    return {lines.begin(), lines.begin() + static_cast<long>(std::min(count, lines.size()))};
}

TEST(PlotWindow, FirstActivationSetsTheScaleDrawsTheAxesThenAPassWithoutLines) {
    PlotFixture plot;
    plot.Activate();
    const std::vector<std::string> lines = plot.Lines();
    EXPECT_EQ(Head(lines, 6), (std::vector<std::string>{
                                  "width 2", "scale 600 450", "line 310 0 310 450 fore",
                                  "line 0 225 600 225 fore", "width 1", "pset 310 225 #000080"}));
    EXPECT_EQ(plot.runtime.ScaleWidth(), 600.0f);
    EXPECT_EQ(plot.runtime.ScaleHeight(), 450.0f);
    EXPECT_EQ(plot.window.CX, 310.0f);
    EXPECT_EQ(plot.window.CY, 225.0f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(plot.window.P1), 0x3C8EFA35u);
    // The whole default chain stays in the field: six points in each of the 181 steps.
    EXPECT_EQ(plot.Calls(Kind::PSet).size(), 181u * 6);
    EXPECT_EQ(plot.Calls(Kind::Line).size(), 2u);
    EXPECT_TRUE(plot.Messages().empty());
    EXPECT_TRUE(plot.Calls(Kind::Text).empty());
    EXPECT_EQ(plot.Miocolor, 1);
}

struct ScaleCase {
    double Incr;
    const char* height;
    const char* half_height;
};

class ScaleFromIncr : public ::testing::TestWithParam<ScaleCase> {};

// The height is 600 × Incr, stored in single precision; the horizontal axis lies at mid-height.
TEST_P(ScaleFromIncr, SetsTheHeightAndTheAxes) {
    PlotFixture plot(GetParam().Incr);
    plot.Activate();
    const std::string h = GetParam().height;
    const std::string cy = GetParam().half_height;
    EXPECT_EQ(
        Head(plot.Lines(), 5),
        (std::vector<std::string>{"width 2", "scale 600 " + h, "line 310 0 310 " + h + " fore",
                                  "line 0 " + cy + " 600 " + cy + " fore", "width 1"}));
    EXPECT_EQ(FormatCall(plot.Calls(Kind::PSet).at(0)), "pset 310 " + cy + " #000080");
}

INSTANTIATE_TEST_SUITE_P(
    AspectFactors, ScaleFromIncr,
    ::testing::Values(ScaleCase{0.75, "450", "225"}, ScaleCase{0.51, "306", "153"},
                      ScaleCase{0.53, "318", "159"}, ScaleCase{0.51 + 0.02 * 3, "342", "171"},
                      ScaleCase{0.99, "594", "297"}, ScaleCase{1.11, "666", "333"},
                      ScaleCase{0.7777, "466.62", "233.31"}));

TEST(PlotWindow, ChangeOfIncrBetweenActivationsChangesTheScale) {
    PlotFixture plot;
    plot.Activate();
    plot.runtime.calls.clear();
    plot.Incr = 0.53;
    plot.Activate();
    EXPECT_EQ(
        Head(plot.Lines(), 6),
        (std::vector<std::string>{"width 2", "scale 600 318", "line 310 0 310 318 fore",
                                  "line 0 159 600 159 fore", "width 1", "pset 310 159 #008000"}));
    EXPECT_EQ(plot.window.CY, 159.0f);
}

struct Field {
    const char* control;
    double PassFields::*value;
    const char* message;
};

// In the order in which every step reads them.
const std::vector<Field> kFields{
    {form4::Text1, &PassFields::INT1, "Incremento OA non è un numero"},
    {form4::Text2, &PassFields::INT2, "Incremento AB non è un numero"},
    {form4::Text5, &PassFields::INT3, "Incremento BC non è un numero"},
    {form4::Text3, &PassFields::PBX, "L'Asse X non è un numero"},
    {form4::Text4, &PassFields::PBY, "L'Asse Y non è un numero"},
    {form4::Text6, &PassFields::PCX, "L'Asse X non è un numero"},
    {form4::Text7, &PassFields::PCY, "L'Asse Y non è un numero"},
};

class BadField : public ::testing::TestWithParam<std::tuple<Field, const char*>> {};

// Reported once in the first step, before anything of the pass is drawn; then the field shows
// "0" and the pass runs as with 0 in it.
TEST_P(BadField, IsReportedOnceResetToZeroAndReadAsZero) {
    const auto& [field, text] = GetParam();
    PlotFixture plot;
    plot.runtime.Type(field.control, text);
    plot.window.fields.*field.value = 99;
    plot.Activate();

    EXPECT_EQ(plot.Messages(), std::vector<std::string>{field.message});
    const std::size_t message = plot.FirstIndexOf(Kind::MsgBox);
    ASSERT_LT(message + 1, plot.runtime.calls.size());
    EXPECT_LT(message, plot.FirstIndexOf(Kind::PSet));
    EXPECT_EQ(FormatCall(plot.runtime.calls[message + 1]),
              "text " + std::string(field.control) + " \"0\"");
    EXPECT_EQ(plot.runtime.Text(field.control), "0");
    EXPECT_EQ(plot.window.fields.*field.value, 0.0);

    PlotFixture reference;
    reference.Activate();
    std::vector<std::string> drawn;
    for (const std::string& line : plot.Lines()) {
        if (!line.starts_with("msgbox") && !line.starts_with("text")) {
            drawn.push_back(line);
        }
    }
    EXPECT_EQ(drawn, reference.Lines());

    plot.runtime.calls.clear();
    plot.Click(form4::Command5);
    EXPECT_TRUE(plot.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, BadField,
                         ::testing::Combine(::testing::ValuesIn(kFields),
                                            ::testing::Values("abc", "", "   ", "1.000,5", "0x10",
                                                              "--1")),
                         [](const ::testing::TestParamInfo<std::tuple<Field, const char*>>& info) {
                             return std::string(std::get<0>(info.param).control) + "_" +
                                    std::to_string(info.index);
                         });

// Text1 first and Text7 last, whatever order they were typed in.
TEST(PlotWindow, BadFieldsAreReportedInReadingOrder) {
    PlotFixture plot;
    for (auto field = kFields.rbegin(); field != kFields.rend(); ++field) {
        plot.runtime.Type(field->control, "x");
    }
    plot.Activate();
    std::vector<std::string> expected;
    for (const Field& field : kFields) {
        expected.push_back("msgbox \"" + std::string(field.message) + "\"");
        expected.push_back("text " + std::string(field.control) + " \"0\"");
    }
    const std::vector<std::string> lines = plot.Lines();
    ASSERT_GT(lines.size(), 4 + expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 4 + expected.size()),
              expected);
}

// A point of the default pass in model coordinates: step k, point i of A, B, C, L1, L2, T.
std::pair<double, double> ModelPoint(const PlotFixture& plot, int step, int point) {
    const RecordedCall call = plot.Calls(Kind::PSet).at(6 * step + point);
    return {call.x1 - plot.window.CX, plot.window.CY - call.y1};
}

TEST(PlotWindow, NumberInAFieldIsKeptAndUsedAtEveryStep) {
    PlotFixture plot;
    plot.runtime.Type(form4::Text2, "2");
    plot.Activate();
    EXPECT_TRUE(plot.Messages().empty());
    EXPECT_TRUE(plot.Calls(Kind::Text).empty());
    EXPECT_EQ(plot.runtime.Text(form4::Text2), "2");
    EXPECT_EQ(plot.window.fields.INT2, 2.0);
    ASSERT_EQ(plot.Calls(Kind::PSet).size(), 181u * 6);
    // B at the sweep angle 30 swings to sin 60° of its angle, at 90 to about sin 180°, that is 0.
    const auto [x30, y30] = ModelPoint(plot, 60, 1);
    EXPECT_NEAR(x30, 100.73, 0.005);
    EXPECT_NEAR(y30, 48.22, 0.005);
    const auto [x90, y90] = ModelPoint(plot, 180, 1);
    EXPECT_NEAR(x90, 161.33, 0.005);
    EXPECT_NEAR(y90, 70.45, 0.005);
}

TEST(PlotWindow, DecimalCommaInAFieldIsANumber) {
    PlotFixture plot;
    plot.runtime.Type(form4::Text4, "10,5");
    plot.Activate();
    EXPECT_TRUE(plot.Messages().empty());
    EXPECT_EQ(plot.window.fields.PBY, 10.5);
}

TEST(PlotWindow, RiprendiShowsTheSegmentEntryWindowAndNothingElse) {
    PlotFixture plot;
    plot.runtime.Type(form4::Text1, "abc");
    plot.Click(form4::Command1);
    EXPECT_EQ(plot.Lines(), std::vector<std::string>{"show Form3"});
    EXPECT_EQ(plot.runtime.Text(form4::Text1), "abc");
    EXPECT_EQ(plot.Miocolor, 0);
}

// Cls, then exactly what an activation does, with the colour advancing and the fields untouched.
TEST(PlotWindow, CancellaClearsThenActivatesAgain) {
    PlotFixture plot;
    plot.Activate();
    plot.runtime.Type(form4::Text2, "2");
    plot.runtime.Type(form4::Text3, "5");
    plot.runtime.calls.clear();
    plot.Click(form4::Command2);

    PlotFixture reference(0.75, 1);
    reference.runtime.Type(form4::Text2, "2");
    reference.runtime.Type(form4::Text3, "5");
    reference.Activate();
    std::vector<std::string> expected{"cls"};
    const std::vector<std::string> activation = reference.Lines();
    expected.insert(expected.end(), activation.begin(), activation.end());

    EXPECT_EQ(plot.Lines(), expected);
    EXPECT_EQ(plot.Miocolor, 2);
    EXPECT_EQ(plot.runtime.Text(form4::Text2), "2");
    EXPECT_EQ(plot.runtime.Text(form4::Text3), "5");
}

TEST(PlotWindow, EsciEndsTheProgram) {
    PlotFixture plot;
    plot.Click(form4::Command3);
    EXPECT_EQ(plot.Lines(), std::vector<std::string>{"end"});
    EXPECT_TRUE(plot.runtime.ended());
}

struct LineButton {
    const char* button;
    std::size_t lines;
    int colour_above_pass;  // the lines' palette index above that of the pass
};

class PassButton : public ::testing::TestWithParam<LineButton> {};

// After the first activation the button's pass draws in colour 2.
TEST_P(PassButton, DrawsAPassInTheNextColourWithItsLines) {
    PlotFixture plot;
    plot.Activate();
    plot.runtime.calls.clear();
    plot.Click(GetParam().button);
    EXPECT_EQ(plot.Miocolor, 2);
    EXPECT_EQ(plot.Calls(Kind::PSet).size(), 181u * 6);
    EXPECT_EQ(plot.Calls(Kind::PSet).front().colour, QBColor(2));
    const std::vector<RecordedCall> lines = plot.Calls(Kind::Line);
    EXPECT_EQ(lines.size(), GetParam().lines);
    for (const RecordedCall& line : lines) {
        EXPECT_EQ(line.colour, QBColor(2 + GetParam().colour_above_pass));
    }
    EXPECT_TRUE(plot.Calls(Kind::Cls).empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PassButton,
                         ::testing::Values(LineButton{form4::Command4, 60, 1},
                                           LineButton{form4::Command5, 0, 0},
                                           LineButton{form4::Command6, 30, 2}));

TEST(PlotWindow, LinesComeOnlyWithTheButtonThatAsksForThem) {
    PlotFixture plot;
    plot.Activate();
    plot.runtime.calls.clear();
    plot.Click(form4::Command4);
    EXPECT_EQ(plot.Calls(Kind::Line).size(), 60u);
    plot.runtime.calls.clear();
    plot.Click(form4::Command5);
    EXPECT_TRUE(plot.Calls(Kind::Line).empty());
    plot.Activate();
    EXPECT_EQ(plot.Calls(Kind::Line).size(), 2u);  // only the axes
    EXPECT_EQ(plot.Miocolor, 4);
}

using StarterAndValue = std::tuple<const char*, SegmentValue SegmentRecord::*>;

class IncompleteRecord : public ::testing::TestWithParam<StarterAndValue> {};

// With a segment value rejected on the entry window no pass starts: the fields are not read and
// the colour stays; the activation still draws its axes.
TEST_P(IncompleteRecord, ShowsOneMessageAndStartsNoPass) {
    const auto& [starter, value] = GetParam();
    PlotFixture plot;
    plot.segments.*value = SegmentValue::EmptyText();
    plot.runtime.Type(form4::Text1, "abc");
    const std::string name = starter;
    if (name == "activate") {
        plot.Activate();
    } else {
        plot.Click(name);
    }

    std::vector<std::string> expected;
    if (name == "activate" || name == form4::Command2) {
        expected = kAxes;
        if (name == form4::Command2) {
            expected.insert(expected.begin(), "cls");
        }
    }
    expected.push_back("msgbox \"" + std::string(kIncomplete) + "\"");
    EXPECT_EQ(plot.Lines(), expected);
    EXPECT_EQ(plot.Miocolor, 0);
    EXPECT_EQ(plot.runtime.Text(form4::Text1), "abc");
}

INSTANTIATE_TEST_SUITE_P(
    StartersAndValues, IncompleteRecord,
    ::testing::Combine(::testing::Values("activate", form4::Command2, form4::Command4,
                                         form4::Command5, form4::Command6),
                       ::testing::Values(&SegmentRecord::OA, &SegmentRecord::BOA,
                                         &SegmentRecord::AB, &SegmentRecord::BAB,
                                         &SegmentRecord::BC, &SegmentRecord::BBC)));

TEST(PlotWindow, PassesResumeOnceTheRecordIsCompleteAgain) {
    PlotFixture plot;
    plot.segments.BC = SegmentValue::EmptyText();
    plot.Activate();
    plot.segments.BC = DefaultSegments().BC;
    plot.runtime.calls.clear();
    plot.Activate();
    EXPECT_TRUE(plot.Messages().empty());
    EXPECT_EQ(plot.Calls(Kind::PSet).front().colour, QBColor(1));
    EXPECT_EQ(plot.Miocolor, 1);
}

// Notes what the window tells its observers, with what it exposes at that moment.
struct Observer : PassObserver {
    explicit Observer(const PlotFixture& plot) : plot(plot) {}
    void PassStarted() override { Note("started"); }
    void PassEnded() override { Note("ended"); }
    void DrawingCleared() override { Note("cleared"); }
    void Note(const std::string& what) {
        events.push_back(what + " " + std::to_string(plot.window.Summaries().size()) + " " +
                         std::to_string(plot.window.LastPass().step_count) + " " +
                         std::to_string(plot.Calls(Kind::PSet).size()));
    }
    const PlotFixture& plot;
    std::vector<std::string> events;  // what, summaries, steps of the last pass, points drawn
};

// Three passes and an erasing: the activation's pass, a second one, the erasing with the pass
// that follows it; then a click that draws nothing and a pass refused for its empty OA, which is
// left empty.
void PassesAndAnErasing(PlotFixture& plot) {
    plot.Activate();
    plot.Click(form4::Command5);
    plot.Click(form4::Command2);
    plot.Click(form4::Command1);  // no pass
    plot.segments.OA = SegmentValue::EmptyText();
    plot.Click(form4::Command5);  // refused: no pass
}

TEST(PlotWindow, ObserversAreToldWhenPassesStartAndEndAndWhenTheDrawingIsCleared) {
    PlotFixture plot;
    Observer observer(plot);
    plot.window.AddObserver(observer);
    PassesAndAnErasing(plot);
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"started 0 0 0", "ended 1 181 1086", "started 1 181 1086",
                                        "ended 2 181 2172", "cleared 0 0 2172", "started 0 0 2172",
                                        "ended 1 181 3258"}));
    plot.window.RemoveObserver(observer);
    plot.segments.OA = DefaultSegments().OA;
    plot.Click(form4::Command5);
    EXPECT_EQ(observer.events.size(), 7u);
    EXPECT_EQ(plot.window.Summaries().size(), 2u);
}

TEST(PlotWindow, AFollowerOfTheDrawingIsToldOfEachPassEndedAndEachErasingWhileItLives) {
    PlotFixture plot;
    int changes = 0;
    {
        DrawingFollower follower(plot.window, [&changes] { ++changes; });
        PassesAndAnErasing(plot);
        EXPECT_EQ(changes, 4);  // three passes ended, one erasing
        plot.segments.OA = DefaultSegments().OA;
    }
    plot.Click(form4::Command5);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(plot.window.Summaries().size(), 2u);
}

// Each summary holds what its pass read in its first step, after the resets, with its line
// mode, the aspect factor, its colours and whether a message ended it.
TEST(PlotWindow, SummariesDescribeEachPassSinceTheDrawingWasCleared) {
    PlotFixture plot(0.53, 13);
    plot.runtime.Type(form4::Text1, "abc");
    plot.runtime.Type(form4::Text3, "12,5");
    plot.runtime.Type(form4::Text7, "-3");
    plot.Activate();
    plot.Click(form4::Command4);
    plot.runtime.Type(form4::Text5, "400");
    plot.Click(form4::Command6);

    const std::vector<PassSummary>& summaries = plot.window.Summaries();
    ASSERT_EQ(summaries.size(), 3u);
    const PassSummary& first = summaries[0];
    EXPECT_EQ(first.inputs.segments.BBC.AsNumber(), DefaultSegments().BBC.AsNumber());
    EXPECT_EQ(first.inputs.fields.INT1, 0);
    EXPECT_EQ(first.inputs.fields.PBX, 12.5);
    EXPECT_EQ(first.inputs.fields.PCY, -3);
    EXPECT_EQ(first.inputs.line_mode, LineMode::None);
    EXPECT_EQ(first.inputs.Incr, 0.53);
    // The pass that reaches 14 draws its first step in 14, T in 15, and wraps: its other 180
    // steps are drawn in 1, T in 2.
    EXPECT_EQ(first.colour_index, 1);
    EXPECT_EQ(first.curve_colour_index, 2);
    EXPECT_EQ(first.first_colour_index, 14);
    EXPECT_EQ(first.first_curve_colour_index, 15);
    EXPECT_FALSE(first.ended_early);
    EXPECT_EQ(first.steps_outside, 0);

    EXPECT_EQ(summaries[1].inputs.line_mode, LineMode::FirstLevel);
    EXPECT_EQ(summaries[1].colour_index, 2);
    EXPECT_EQ(summaries[1].curve_colour_index, 3);
    EXPECT_FALSE(summaries[1].ended_early);

    EXPECT_EQ(summaries[2].inputs.line_mode, LineMode::SecondLevel);
    EXPECT_EQ(summaries[2].inputs.fields.INT3, 400);
    EXPECT_TRUE(summaries[2].ended_early);
    // An increment too large ends the pass with no point outside.
    EXPECT_EQ(summaries[2].steps_outside, 0);
    EXPECT_TRUE(plot.window.LastPass().EndedEarly());
    EXPECT_EQ(plot.window.LastPass().step_count, 165);

    plot.Click(form4::Command2);
    ASSERT_EQ(plot.window.Summaries().size(), 1u);
    EXPECT_EQ(plot.window.Summaries()[0].colour_index, 4);
}

// From colour 0 the palette wraps in every 13th pass: pass 14 reaches 14 at its first step and
// draws the rest in 1; the passes before and after it keep one colour throughout.
TEST(PlotWindow, SummaryTakesTheColoursOfMostStepsWhereThePaletteWraps) {
    PlotFixture plot;
    plot.Activate();
    for (int pass = 2; pass <= 27; ++pass) {
        plot.Click(form4::Command5);
    }
    const std::vector<PassSummary>& summaries = plot.window.Summaries();
    ASSERT_EQ(summaries.size(), 27u);
    struct Colours {
        int pass, points, curve, first_points, first_curve;
    };
    for (const Colours& expected :
         {Colours{1, 1, 2, 1, 2}, Colours{13, 13, 14, 13, 14}, Colours{14, 1, 2, 14, 15},
          Colours{15, 2, 3, 2, 3}, Colours{26, 13, 14, 13, 14}, Colours{27, 1, 2, 14, 15}}) {
        const PassSummary& summary = summaries[std::size_t(expected.pass - 1)];
        EXPECT_EQ(summary.colour_index, expected.points) << "pass " << expected.pass;
        EXPECT_EQ(summary.curve_colour_index, expected.curve) << "pass " << expected.pass;
        EXPECT_EQ(summary.first_colour_index, expected.first_points) << "pass " << expected.pass;
        EXPECT_EQ(summary.first_curve_colour_index, expected.first_curve)
            << "pass " << expected.pass;
    }
    // What pass 27 drew: one step's A, B and C in 14 and T in 15, the other 180 in 1 and 2.
    const auto drawn_in = [&](int index) {
        const std::vector<RecordedCall> points = plot.Calls(Kind::PSet);
        return std::count_if(points.end() - 181 * 6, points.end(), [&](const RecordedCall& call) {
            return call.colour == QBColor(index);
        });
    };
    EXPECT_EQ(drawn_in(14), 3);
    EXPECT_EQ(drawn_in(15), 1);
    EXPECT_EQ(drawn_in(1), 180 * 3);
    EXPECT_EQ(drawn_in(2), 180);
}

// A step counts as outside when any of its points was found outside the field, whether or not
// a message told of it; the steps that drew nothing give the pass no colour.
TEST(PlotWindow, SummaryCountsTheStepsWithAPointOutsideTheField) {
    PlotFixture plot;
    plot.segments.BC = SegmentValue::Number(700);
    plot.Activate();
    ASSERT_EQ(plot.window.Summaries().size(), 1u);
    const PassSummary& long_bc = plot.window.Summaries()[0];
    EXPECT_EQ(long_bc.steps_outside, 97);
    EXPECT_FALSE(long_bc.ended_early);
    EXPECT_EQ(std::count_if(plot.runtime.calls.begin(), plot.runtime.calls.end(),
                            [](const RecordedCall& call) {
                                return call.kind == Kind::MsgBox &&
                                       call.text.starts_with("fuori campo");
                            }),
              97);

    // OA far beyond the field, from colour 13: the first step draws A at O in 14 and finds B
    // outside; from the second step on A is outside, silently, and nothing more is drawn. The
    // pass drew in 14 alone, though 180 of its steps had 1.
    PlotFixture far(0.75, 13);
    far.segments.OA = SegmentValue::Number(1e6);
    far.Activate();
    const PassSummary& first_step_only = far.window.Summaries()[0];
    EXPECT_EQ(first_step_only.steps_outside, 181);
    EXPECT_EQ(far.Calls(Kind::PSet).size(), 1u);
    EXPECT_TRUE(far.Messages().empty());
    EXPECT_EQ(first_step_only.colour_index, 14);
    EXPECT_EQ(first_step_only.first_colour_index, 14);
}

// The recording adapter, counting how often each field's text is read.
struct CountingRuntime : RecordingRuntime {
    using RecordingRuntime::RecordingRuntime;
    std::string Text(std::string_view control) override {
        ++reads[std::string(control)];
        return RecordingRuntime::Text(control);
    }
    std::map<std::string, int> reads;
};

// A field's reading is reused while its text is neither typed nor set: a pass over unchanged
// fields reads none of them, and a changed field is read once, by the next step that reads it.
TEST(PlotWindow, FieldIsReadAgainOnlyAfterItsTextChanged) {
    CountingRuntime runtime{kForm4Layout};
    const double Incr = 0.75;
    const SegmentRecord segments = DefaultSegments();
    std::int16_t Miocolor = 0;
    PlotWindow window(runtime, Incr, segments, Miocolor);
    window.Form_Activate();
    EXPECT_EQ(runtime.reads.size(), 7u);
    for (const auto& [control, count] : runtime.reads) {
        EXPECT_EQ(count, 1) << control;
    }

    runtime.reads.clear();
    window.Command5_Click();
    EXPECT_TRUE(runtime.reads.empty());

    runtime.Type(form4::Text3, "12,5");
    window.Command5_Click();
    EXPECT_EQ(runtime.reads, (std::map<std::string, int>{{form4::Text3, 1}}));
    EXPECT_EQ(window.fields.PBX, 12.5);

    // Rejected: read, reset to "0" and read again; the reset is a change, so the next step reads
    // "0" once more, and after that the reading holds.
    runtime.reads.clear();
    runtime.Type(form4::Text3, "abc");
    window.Command5_Click();
    EXPECT_EQ(runtime.reads, (std::map<std::string, int>{{form4::Text3, 3}}));
    EXPECT_EQ(window.fields.PBX, 0);
    runtime.reads.clear();
    window.Command5_Click();
    EXPECT_TRUE(runtime.reads.empty());
    EXPECT_EQ(runtime.CallsOf(Kind::MsgBox).size(), 1u);
}

}  // namespace
}  // namespace catena
