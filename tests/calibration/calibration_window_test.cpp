// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calibration/calibration_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calibration/calibration_layout.h"
#include "shell/recording_runtime.h"
#include "shell/values.h"

namespace catena {
namespace {

using Kind = RecordedCall::Kind;

// This width and the radius below are both exact in single precision, so results derived from them
// can be compared without a tolerance where the rounding is known.
constexpr float kUserWidth = 146367.359375f;
constexpr double kRadius = 36367.36328125;

// The recording adapter with the scale modes that the window sets, and how many calls had
// been recorded when each was set.
class ModeRecordingRuntime : public RecordingRuntime {
  public:
    using RecordingRuntime::RecordingRuntime;

    void SetScaleMode(ScaleMode mode) override {
        // The count is taken before the call is passed on, so it covers only what came earlier.
        // The modes need a list of their own because they do not appear among the recorded calls.
        modes.push_back({mode, calls.size()});
        RecordingRuntime::SetScaleMode(mode);
    }

    struct ModeSet {
        ScaleMode mode;
        std::size_t calls_before;
    };
    std::vector<ModeSet> modes;
};

class CalibrationWindowTest : public ::testing::Test {
  protected:
    void ScrollTo(int position) {
        // The position has to be set first: the handler takes no argument and reads it from the
        // runtime.
        runtime.Scroll(form2::HScroll1, position);
        window.HScroll1_Change();
    }

    void PressOk() {
        runtime.Click(form2::Command1, [this] { window.Command1_Click(); });
    }

    // Looks at everything recorded so far, so a test about one action must empty the calls before
    // it.
    bool Cleared() const { return !runtime.CallsOf(Kind::Cls).empty(); }

    // The figure of the last drawing: 3600 points follow the last scale.
    std::vector<RecordedCall> LastPoints() const {
        std::vector<RecordedCall> points;
        for (const RecordedCall& call : runtime.calls) {
            if (call.kind == Kind::Scale) {
                // Each new scale discards the points before it. After an activation and one
                // scroll, 7200 points are recorded but only the last 3600 are returned.
                points.clear();
            } else if (call.kind == Kind::PSet) {
                points.push_back(call);
            }
        }
        return points;
    }

    // Declared before the window, which is constructed with a reference to it.
    ModeRecordingRuntime runtime{kForm2Layout};
    CalibrationWindow window{runtime};
};

// "0,53" for 0.53, "1,1" for 1.10: the factor of a position as two decimals, written out
// without floating point.
std::string FactorText(int position) {
    // Position 1 gives 53 hundredths and so "0,53"; position 25 gives 101, whose zero tenths must
    // stay for "1,01"; position 30 gives 111, "1,11".
    const int hundredths = 51 + 2 * position;
    std::string text = std::to_string(hundredths / 100) + ",";
    const int tenths = hundredths % 100 / 10;
    const int last = hundredths % 10;
    text += std::to_string(tenths);
    if (last != 0) {
        text += std::to_string(last);
    }
    return text;
}

TEST_F(CalibrationWindowTest, ActivationDrawsAxesAndCircleWithFactor051WithoutClearing) {
    window.Form_Activate();

    EXPECT_EQ(window.Incr, 0.51);
    EXPECT_EQ(window.P1, kP1);
    EXPECT_EQ(runtime.Text(form2::Text1), "0,51");
    // The bar stands at 1 although the factor is 0.51: that factor would belong to position 0,
    // which the bar cannot reach, and position 1 stands for 0.53.
    EXPECT_EQ(runtime.ScrollValue(form2::HScroll1), 1);
    EXPECT_FALSE(Cleared());

    ASSERT_GE(runtime.calls.size(), 5u);
    EXPECT_EQ(runtime.calls[0].kind, Kind::Text);
    ASSERT_EQ(runtime.calls[1].kind, Kind::Width);
    EXPECT_EQ(runtime.calls[1].width, 1);
    ASSERT_EQ(runtime.calls[2].kind, Kind::Scale);
    EXPECT_EQ(runtime.calls[2].x1, kUserWidth);
    // The product is worked in double and then rounded to single, as the expected value must be
    // for an exact match.
    EXPECT_EQ(runtime.calls[2].y1, static_cast<float>(0.51 * kUserWidth));
    ASSERT_EQ(runtime.modes.size(), 1u);
    EXPECT_EQ(runtime.modes[0].mode, ScaleMode::User);
    // The scale is call number 2, so at most two calls may come before the mode.
    EXPECT_LE(runtime.modes[0].calls_before, 2u) << "the user scale mode comes before the scale";
    EXPECT_EQ(runtime.calls[3].kind, Kind::Line);
    EXPECT_EQ(runtime.calls[4].kind, Kind::Line);
    EXPECT_EQ(runtime.CallsOf(Kind::PSet).size(), 3600u);
    // The five are the text, the pen width, the scale and the two axes.
    EXPECT_EQ(runtime.calls.size(), 5u + 3600u) << "nothing else is drawn or reported";
}

TEST_F(CalibrationWindowTest, Factor071GivesTheDesignedScaleCentreAndAxes) {
    window.Form_Activate();
    runtime.calls.clear();
    // Position 10 gives (51 + 2 * 10) / 100 = 0.71.
    ScrollTo(10);

    EXPECT_EQ(window.Incr, 0.71);
    const std::vector<RecordedCall> scales = runtime.CallsOf(Kind::Scale);
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_EQ(scales[0].x1, kUserWidth);
    // 0.71 * 146367.359375 is 103920.82515625. Singles of this size lie 1/128 apart, and the
    // nearest is 103920.828125.
    EXPECT_EQ(scales[0].y1, 103920.828125f);
    EXPECT_EQ(window.CX, 93183.6796875f);
    EXPECT_EQ(window.CY, 103920.828125f / 2);

    const std::vector<RecordedCall> lines = runtime.CallsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The vertical axis first, then the horizontal one, both in the foreground colour.
    EXPECT_EQ(FormatCall(lines[0]), FormatCall({.kind = Kind::Line,
                                                .x1 = 93183.6796875f,
                                                .y1 = 0,
                                                .x2 = 93183.6796875f,
                                                .y2 = 103920.828125f}));
    EXPECT_EQ(FormatCall(lines[1]), FormatCall({.kind = Kind::Line,
                                                .x1 = 0,
                                                .y1 = 103920.828125f / 2,
                                                .x2 = kUserWidth,
                                                .y2 = 103920.828125f / 2}));
}

TEST_F(CalibrationWindowTest, TheCircleHas3600PointsInColour4StepByTenthsOfADegree) {
    window.Form_Activate();
    const std::vector<RecordedCall> points = LastPoints();

    // The accumulated step passes 360 just after 359.9: no point is plotted again at 0.
    ASSERT_EQ(points.size(), 3600u);
    const double cx = window.CX;
    const double cy = window.CY;
    // A tenth of a degree in radians. The expected angle is a multiple of it, while the window
    // adds its step up, so the two may drift slightly apart; the tolerance of 0.05 covers that and
    // the rounding to single.
    const double step = 0.1 * std::numbers::pi / 180;
    for (std::size_t k = 0; k < points.size(); ++k) {
        ASSERT_EQ(points[k].colour, QBColor(4)) << k;
        const double angle = static_cast<double>(k) * step;
        // A positive sine lies below the centre, y growing downwards.
        EXPECT_NEAR(points[k].x1, cx + std::cos(angle) * kRadius, 0.05) << k;
        EXPECT_NEAR(points[k].y1, cy + std::sin(angle) * kRadius, 0.05) << k;
    }
    // At angle 0 the cosine is exactly 1 and the sine 0, so the first point needs no tolerance.
    EXPECT_EQ(points.front().x1, static_cast<float>(cx + kRadius));
    EXPECT_EQ(points.front().y1, window.CY);
    // At 359.9 degrees the point lies about 63 units above the centre line, far more than rounding
    // could account for.
    EXPECT_LT(points.back().y1, window.CY) << "the last point stands just above the start";
}

TEST_F(CalibrationWindowTest, TheFigureStaysInsideTheWindowAtEveryFactor) {
    window.Form_Activate();
    // Position 0 stands for the activation alone, whose factor 0.51 no scroll position gives. It
    // is the tightest case: half the height is about 37324 against a radius of about 36367, which
    // leaves some 956 units above and below.
    for (int position = 0; position <= 30; ++position) {
        if (position > 0) {
            runtime.calls.clear();
            ScrollTo(position);
        }
        // The height follows the factor, so it is read anew at each position, while the width
        // stays the same.
        const float height = runtime.ScaleHeight();
        const std::vector<RecordedCall> points = LastPoints();
        ASSERT_EQ(points.size(), 3600u) << position;
        for (const RecordedCall& point : points) {
            ASSERT_GE(point.x1, 0) << position;
            ASSERT_LE(point.x1, kUserWidth) << position;
            ASSERT_GE(point.y1, 0) << position;
            ASSERT_LE(point.y1, height) << position;
        }
    }
}

TEST_F(CalibrationWindowTest, EveryPositionShowsItsFactorWithAtMostTwoDecimals) {
    window.Form_Activate();
    for (int position = 1; position <= 30; ++position) {
        ScrollTo(position);
        EXPECT_EQ(runtime.Text(form2::Text1), FactorText(position)) << position;
        // The tolerance allows a few units in the last place of a double, since the window's
        // arithmetic need not round as this quotient does.
        EXPECT_NEAR(window.Incr, (51 + 2 * position) / 100.0, 1e-15) << position;
    }
    // The factor of position 1 is the double nearest 0.53, which the gate refuses.
    ScrollTo(1);
    EXPECT_EQ(window.Incr, 0.53);
}

// An activation sets the factor back to 0.51, below the 0.53 of position 1, so whichever position
// comes next is an increase. This holds even though the bar still stands where the previous round
// left it.
TEST_F(CalibrationWindowTest, TheFirstScrollAfterAnActivationNeverClears) {
    for (int position = 1; position <= 30; ++position) {
        window.Form_Activate();
        runtime.calls.clear();
        ScrollTo(position);
        EXPECT_FALSE(Cleared()) << position;
    }
}

// Two positions scrolled to in turn after an activation, and whether the second scroll erases the
// window.
struct ScrollMove {
    int from;
    int to;
    bool clears;
};

class CalibrationScrollMoveTest : public CalibrationWindowTest,
                                  public ::testing::WithParamInterface<ScrollMove> {};

// A change that leaves the factor as it was draws on top, like a larger one.
TEST_P(CalibrationScrollMoveTest, ClearsOnlyWhenTheFactorDecreases) {
    const ScrollMove move = GetParam();
    window.Form_Activate();
    ScrollTo(move.from);
    // Only the second move is under test; the calls of the activation and of the first scroll are
    // dropped.
    runtime.calls.clear();

    ScrollTo(move.to);

    if (move.clears) {
        // The window is erased before the new axes and figure.
        ASSERT_FALSE(runtime.calls.empty());
        EXPECT_EQ(runtime.calls.front().kind, Kind::Cls);
        EXPECT_EQ(runtime.CallsOf(Kind::Cls).size(), 1u);
    } else {
        EXPECT_FALSE(Cleared());
    }
    // Cleared or not, the whole figure is drawn again.
    EXPECT_EQ(runtime.CallsOf(Kind::PSet).size(), 3600u);
}

// The moves cover the full range and single steps in both directions, and a change event that
// leaves the position at 7, where the factor is equal and not lower.
INSTANTIATE_TEST_SUITE_P(Moves, CalibrationScrollMoveTest,
                         ::testing::Values(ScrollMove{2, 1, true}, ScrollMove{30, 1, true},
                                           ScrollMove{16, 15, true}, ScrollMove{1, 2, false},
                                           ScrollMove{1, 30, false}, ScrollMove{15, 16, false},
                                           ScrollMove{7, 7, false}));

TEST_F(CalibrationWindowTest, MovingRightKeepsTheVerticalAxisWhereItWas) {
    window.Form_Activate();
    // Moves to the right do not clear, so a centre that shifted would leave a second vertical axis
    // beside the first. The comparison is therefore exact.
    const float first_cx = window.CX;
    for (int position = 1; position <= 30; ++position) {
        ScrollTo(position);
        EXPECT_EQ(window.CX, first_cx) << position;
        // The horizontal axis halves the new height.
        EXPECT_EQ(window.CY, runtime.ScaleHeight() / 2) << position;
    }
}

// The scroll positions reached before "OK - continua"; none: straight after the activation.
struct GateCase {
    std::vector<int> positions;
    bool accepted;
};

class CalibrationGateTest : public CalibrationWindowTest,
                            public ::testing::WithParamInterface<GateCase> {};

TEST_P(CalibrationGateTest, GoesOnOnlyWithAFactorAbove053) {
    window.Form_Activate();
    for (int position : GetParam().positions) {
        ScrollTo(position);
    }
    // Factor and text are noted before the press, to show afterwards that neither answer of the
    // gate alters them.
    const double incr = window.Incr;
    const std::string text = runtime.Text(form2::Text1);
    runtime.calls.clear();

    PressOk();

    // A single call means the press either shows the next form or reports, never both.
    ASSERT_EQ(runtime.calls.size(), 1u) << "nothing is drawn or cleared";
    if (GetParam().accepted) {
        EXPECT_EQ(runtime.calls[0].kind, Kind::Show);
        EXPECT_EQ(runtime.calls[0].form, FormId::Form3);
    } else {
        EXPECT_EQ(runtime.calls[0].kind, Kind::MsgBox);
        EXPECT_EQ(runtime.calls[0].text, "Impostare la risoluzione SCHERMO");
    }
    EXPECT_EQ(window.Incr, incr);
    EXPECT_EQ(runtime.Text(form2::Text1), text);
}

// Positions 1 and 2 lie on either side of the limit, with 0.53 refused and 0.55 accepted. The pair
// 2, 1 shows that the current factor counts and not the highest one reached; 1, 2 shows that a
// refused factor can still be raised.
INSTANTIATE_TEST_SUITE_P(Positions, CalibrationGateTest,
                         ::testing::Values(GateCase{{}, false}, GateCase{{1}, false},
                                           GateCase{{2}, true}, GateCase{{30}, true},
                                           GateCase{{2, 1}, false}, GateCase{{1, 2}, true}));

TEST_F(CalibrationWindowTest, ReturningResetsTheFactorButNotTheScrollBar) {
    window.Form_Activate();
    ScrollTo(5);
    runtime.calls.clear();

    window.Form_Activate();

    EXPECT_EQ(window.Incr, 0.51);
    EXPECT_EQ(runtime.Text(form2::Text1), "0,51");
    // The bar keeps position 5, which would mean 0.61, while the factor is back at 0.51. The press
    // below is refused, so the gate goes by the factor and not by the bar.
    EXPECT_EQ(runtime.ScrollValue(form2::HScroll1), 5);
    EXPECT_FALSE(Cleared());
    runtime.calls.clear();
    PressOk();
    EXPECT_TRUE(runtime.CallsOf(Kind::Show).empty());
    ASSERT_EQ(runtime.CallsOf(Kind::MsgBox).size(), 1u);
}

TEST_F(CalibrationWindowTest, TheGateIgnoresTheTextOfText1) {
    window.Form_Activate();
    ScrollTo(1);
    // The typed number would pass the gate if it were read, but the factor is still 0.53.
    runtime.Type(form2::Text1, "0,99");
    runtime.calls.clear();
    PressOk();
    EXPECT_TRUE(runtime.CallsOf(Kind::Show).empty());

    ScrollTo(2);
    // Text that is no number does not get in the way either: the factor is 0.55 and the next form
    // is shown.
    runtime.Type(form2::Text1, "abc");
    runtime.calls.clear();
    PressOk();
    ASSERT_EQ(runtime.CallsOf(Kind::Show).size(), 1u);
    EXPECT_TRUE(runtime.CallsOf(Kind::MsgBox).empty());
}

TEST_F(CalibrationWindowTest, EventsDispatchToTheirHandlersEsciEndsAndTheBannerHasNone) {
    FormEvents events = window.Events();
    ASSERT_TRUE(events.activate);
    events.activate();
    EXPECT_EQ(runtime.Text(form2::Text1), "0,51");

    ASSERT_EQ(events.changes.size(), 1u);
    EXPECT_EQ(events.changes[0].first, form2::HScroll1);
    // Position 2 does double duty: it shows that the change event reaches its handler, and its
    // factor of 0.55 lets the click on Command1 in the loop below pass the gate.
    runtime.Scroll(form2::HScroll1, 2);
    events.changes[0].second();
    EXPECT_EQ(window.Incr, 0.55);

    std::vector<std::string> buttons;
    for (auto& [name, handler] : events.clicks) {
        buttons.emplace_back(name);
        // Emptied for each button, so the calls checked belong to that click alone.
        runtime.calls.clear();
        runtime.Click(name, handler);
        if (name == form2::Command1) {
            ASSERT_EQ(runtime.CallsOf(Kind::Show).size(), 1u);
            EXPECT_EQ(runtime.CallsOf(Kind::Show)[0].form, FormId::Form3);
        } else if (name == form2::Command3) {
            EXPECT_TRUE(runtime.ended());
            EXPECT_EQ(runtime.calls.back().kind, Kind::End);
        }
    }
    // Exactly these two names, in this order, so the banner Command2 has no click handler.
    EXPECT_EQ(buttons, (std::vector<std::string>{form2::Command1, form2::Command3}));
}

}  // namespace
}  // namespace catena
