// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer's figure of one step against the pass's own values: the chain, the construction
// lines, the marks and the caption, for a step with every point inside the field and for steps
// that stopped at a point outside it or at a message.
#include "plot/step_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/plot/explorer_fixture.h"

namespace catena {
namespace {

void ExpectNear(const ModelPoint& p, double x, double y, const char* what) {
    EXPECT_NEAR(p.x, x, 0.005) << what;
    EXPECT_NEAR(p.y, y, 0.005) << what;
}

std::vector<StepPoint> MarkedPoints(const StepFigure& figure) {
    std::vector<StepPoint> points;
    for (const FigureMark& mark : figure.marks) {
        points.push_back(mark.point);
    }
    return points;
}

std::vector<FigureStroke> Strokes(const StepFigure& figure) {
    std::vector<FigureStroke> strokes;
    for (const FigureSegment& segment : figure.segments) {
        strokes.push_back(segment.stroke);
    }
    return strokes;
}

std::vector<std::string> LabelTexts(const std::vector<FigureLabel>& labels) {
    std::vector<std::string> texts;
    for (const FigureLabel& label : labels) {
        texts.push_back(label.text);
    }
    return texts;
}

TEST(StepFigure, CoincidingPointsShareOneLabel) {
    ExplorerPlot plot;
    plot.Activate();
    const PassRecord& pass = plot.window.LastPass();
    // At t = 0, A, L1 and T sit at O, L2 on B; C stands alone.
    const std::vector<FigureLabel> first = LabelsOfMarks(FigureOfStep(pass, 0).marks, {1, 1});
    EXPECT_EQ(LabelTexts(first), (std::vector<std::string>{"A = L1 = T", "B = L2", "C"}));
    EXPECT_EQ(first[0].at, (ModelPoint{0, 0}));
    EXPECT_EQ(first[1].at, pass.steps[0].points.B);
    // At the second step A is 0,75 units from O and L1, T within a unit of it: one pixel apart
    // at one pixel a unit, apart at ten.
    const StepFigure second = FigureOfStep(pass, 1);
    EXPECT_EQ(LabelTexts(LabelsOfMarks(second.marks, {1, 1})),
              (std::vector<std::string>{"A = L1 = T", "B = L2", "C"}));
    EXPECT_EQ(LabelTexts(LabelsOfMarks(second.marks, {10, 10})),
              (std::vector<std::string>{"A", "B", "C", "L1", "L2", "T"}));
    // At sweep angle 30 every point has a label of its own.
    EXPECT_EQ(LabelTexts(LabelsOfMarks(FigureOfStep(pass, 60).marks, {1, 1})),
              (std::vector<std::string>{"A", "B", "C", "L1", "L2", "T"}));
}

TEST(StepFigure, StepAtSweepAngleThirtyShowsTheWholeConstruction) {
    ExplorerPlot plot;
    plot.Activate();
    const PassRecord& pass = plot.window.LastPass();
    // The 61st step: sweep angle 30, t = 0.5.
    const StepFigure figure = FigureOfStep(pass, 60);
    ASSERT_EQ(MarkedPoints(figure),
              (std::vector<StepPoint>{StepPoint::A, StepPoint::B, StepPoint::C, StepPoint::L1,
                                      StepPoint::L2, StepPoint::T}));
    ExpectNear(figure.marks[0].at, 24.66, 35.22, "A");
    ExpectNear(figure.marks[1].at, 99.22, 45.02, "B");
    ExpectNear(figure.marks[2].at, 112.19, 13.09, "C");
    ExpectNear(figure.marks[3].at, 61.94, 40.12, "L1");
    ExpectNear(figure.marks[4].at, 105.71, 29.06, "L2");
    ExpectNear(figure.marks[5].at, 83.83, 34.59, "T");
    // Exactly the points that the pass computed.
    const StepPoints& own = pass.steps[60].points;
    for (const FigureMark& mark : figure.marks) {
        EXPECT_EQ(mark.at, own.Point(mark.point)) << PointName(mark.point);
    }

    ASSERT_EQ(Strokes(figure),
              (std::vector<FigureStroke>{FigureStroke::Chain, FigureStroke::Chain,
                                         FigureStroke::Chain, FigureStroke::FirstLevel,
                                         FigureStroke::FirstLevel, FigureStroke::SecondLevel}));
    // OA from O; AB from the end of the whole OA; BC from the end of the whole AB.
    EXPECT_EQ(figure.segments[0].from, (ModelPoint{0, 0}));
    EXPECT_EQ(figure.segments[0].to, own.A);
    ExpectNear(figure.segments[1].from, 49.33, 70.45, "start of AB");
    EXPECT_EQ(figure.segments[1].to, own.B);
    ExpectNear(figure.segments[2].from, 49.33 + 99.79, 70.45 - 50.85, "start of BC");
    EXPECT_EQ(figure.segments[2].to, own.C);
    EXPECT_EQ(figure.segments[3].from, own.A);
    EXPECT_EQ(figure.segments[3].to, own.B);
    EXPECT_EQ(figure.segments[4].from, own.B);
    EXPECT_EQ(figure.segments[4].to, own.C);
    EXPECT_EQ(figure.segments[5].from, own.L1);
    EXPECT_EQ(figure.segments[5].to, own.L2);

    EXPECT_EQ(figure.caption,
              (std::vector<std::string>{"Passo 61 di 181  ·  angolo 30°  ·  t = 0,5  ·  "
                                        "T = (83,83; 34,59)"}));
}

TEST(StepFigure, CaptionNumbersTheStepsFromOne) {
    ExplorerPlot plot;
    plot.Activate();
    const PassRecord& pass = plot.window.LastPass();
    EXPECT_EQ(FigureOfStep(pass, 0).caption.at(0),
              "Passo 1 di 181  ·  angolo 0°  ·  t = 0  ·  T = (0; 0)");
    EXPECT_EQ(FigureOfStep(pass, 59).caption.at(0),
              "Passo 60 di 181  ·  angolo 29,5°  ·  t = 0,4924  ·  T = (82,82; 34,83)");
    // T falls on C at the last step.
    EXPECT_EQ(FigureOfStep(pass, 180).caption.at(0),
              "Passo 181 di 181  ·  angolo 90°  ·  t = 1  ·  T = (75,26; 6,58)");
}

struct ShortStep {
    const char* name;
    SegmentRecord record;
    std::vector<std::pair<std::string, std::string>> texts;
    int step;
    std::vector<StepPoint> marked;
    std::vector<FigureStroke> strokes;
    std::string heading;
    std::string shortfall;
};

class StepThatStoppedEarly : public ::testing::TestWithParam<ShortStep> {};

// Only what the pass drew at the step is shown, and the caption says why the rest is missing.
TEST_P(StepThatStoppedEarly, ShowsOnlyWhatThePassDrewAndSaysWhy) {
    const ShortStep& c = GetParam();
    ExplorerPlot plot(c.record, c.texts);
    plot.Activate();
    const PassRecord& pass = plot.window.LastPass();
    const StepFigure figure = FigureOfStep(pass, c.step);
    EXPECT_EQ(MarkedPoints(figure), c.marked);
    EXPECT_EQ(static_cast<int>(figure.marks.size()), pass.steps[c.step].drawn);
    for (const FigureMark& mark : figure.marks) {
        EXPECT_EQ(mark.at, pass.steps[c.step].points.Point(mark.point));
    }
    EXPECT_EQ(Strokes(figure), c.strokes);
    EXPECT_EQ(figure.caption, (std::vector<std::string>{c.heading, c.shortfall}));
}

SegmentRecord Upright(double OA) {
    SegmentRecord record = DefaultSegments();
    record.OA = SegmentValue::Number(OA);
    record.BOA = SegmentValue::Number(90);
    return record;
}

using P = StepPoint;
using S = FigureStroke;

INSTANTIATE_TEST_SUITE_P(
    OutsideTheFieldOrEndedByAMessage, StepThatStoppedEarly,
    ::testing::Values(
        // OA 300 upright: A leaves the field at the top once t passes 0.75.
        ShortStep{"A outside, silently",
                  Upright(300),
                  {},
                  180,
                  {},
                  {},
                  "Passo 181 di 181  ·  angolo 90°  ·  t = 1",
                  "Qui la passata non ha disegnato nulla: A è fuori campo in y"},
        // AB starts at the end of the whole OA, 300 up, and never comes back into the field.
        ShortStep{"B outside, silently",
                  Upright(300),
                  {},
                  60,
                  {P::A},
                  {S::Chain},
                  "Passo 61 di 181  ·  angolo 30°  ·  t = 0,5",
                  "Qui la passata ha disegnato solo A: B è fuori campo in y"},
        // BC starts 270 right of the start of AB: at t = 0 C is at x = 319.33.
        ShortStep{"C outside, with its message",
                  DefaultSegments(),
                  {{form4::Text6, "270"}},
                  0,
                  {P::A, P::B},
                  {S::Chain, S::Chain, S::FirstLevel},
                  "Passo 1 di 181  ·  angolo 0°  ·  t = 0",
                  "Qui la passata ha disegnato solo A, B: C è fuori campo in x, e il passo si è "
                  "interrotto con un messaggio"},
        // 1000 times the sweep angle 33 no longer fits a 16-bit integer.
        ShortStep{"increment too large, the pass ended",
                  DefaultSegments(),
                  {{form4::Text1, "1000"}},
                  66,
                  {},
                  {},
                  "Passo 67 di 67  ·  angolo 33°  ·  t = 0,5446",
                  "Qui la passata non ha disegnato nulla: l'incremento t1 è troppo grande, e la "
                  "passata si è interrotta con un messaggio"}),
    [](const ::testing::TestParamInfo<ShortStep>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

}  // namespace
}  // namespace catena
