// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer of the last pass without a window: when it can be turned on, how it moves
// through the steps, which step a click near a point T chooses, how it plays, and how the plot
// window's passes and clearing turn it off.
#include "plot/step_explorer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/plot/explorer_fixture.h"

namespace catena {
namespace {

struct Explored {
    explicit Explored(SegmentRecord record = DefaultSegments(),
                      const std::vector<std::pair<std::string, std::string>>& texts = {})
        : plot(record, texts) {}

    ExplorerPlot plot;
    int changes = 0;
    StepExplorer explorer{plot.window, [this] { ++changes; }};
};

// Where the pass put each point T, from the dots that it drew three pixels wide.
std::vector<std::pair<float, float>> DrawnCurvePoints(const RecordingRuntime& runtime) {
    std::vector<std::pair<float, float>> points;
    int width = 0;
    for (const RecordedCall& call : runtime.calls) {
        if (call.kind == RecordedCall::Kind::Width) {
            width = call.width;
        } else if (call.kind == RecordedCall::Kind::PSet && width == 3) {
            points.emplace_back(call.x1, call.y1);
        }
    }
    return points;
}

TEST(StepExplorer, CannotBeTurnedOnBeforeAPass) {
    Explored e;
    EXPECT_FALSE(e.explorer.Available());
    e.explorer.TurnOn();
    e.explorer.Toggle();
    EXPECT_FALSE(e.explorer.On());
    EXPECT_EQ(e.changes, 0);
}

TEST(StepExplorer, TurnsOnAtTheFirstStepAndOffAgain) {
    Explored e;
    e.plot.Activate();
    EXPECT_TRUE(e.explorer.Available());
    const int before = e.changes;
    e.explorer.Toggle();
    EXPECT_TRUE(e.explorer.On());
    EXPECT_EQ(e.explorer.Step(), 0);
    EXPECT_EQ(e.changes, before + 1);
    e.explorer.Toggle();
    EXPECT_FALSE(e.explorer.On());
    EXPECT_EQ(e.changes, before + 2);
}

struct Move {
    const char* what;
    std::function<void(StepExplorer&)> act;
    int step;  // index after it
};

TEST(StepExplorer, MovesWithinTheStepsOfThePass) {
    Explored e;
    e.plot.Activate();
    e.explorer.TurnOn();
    const std::vector<Move> moves{
        {"back from the first", [](StepExplorer& x) { x.MoveBy(-1); }, 0},
        {"one on", [](StepExplorer& x) { x.MoveBy(1); }, 1},
        {"ten on", [](StepExplorer& x) { x.MoveBy(10); }, 11},
        {"ten back", [](StepExplorer& x) { x.MoveBy(-10); }, 1},
        {"ten back past the first", [](StepExplorer& x) { x.MoveBy(-10); }, 0},
        {"last", [](StepExplorer& x) { x.Last(); }, 180},
        {"on from the last", [](StepExplorer& x) { x.MoveBy(1); }, 180},
        {"ten on from the last", [](StepExplorer& x) { x.MoveBy(10); }, 180},
        {"one back", [](StepExplorer& x) { x.MoveBy(-1); }, 179},
        {"first", [](StepExplorer& x) { x.First(); }, 0},
    };
    for (const Move& move : moves) {
        move.act(e.explorer);
        EXPECT_EQ(e.explorer.Step(), move.step) << move.what;
    }
}

TEST(StepExplorer, OffItNeitherMovesNorPlays) {
    Explored e;
    e.plot.Activate();
    e.explorer.TurnOn();
    e.explorer.MoveBy(5);
    e.explorer.TurnOff();
    const int before = e.changes;
    e.explorer.MoveBy(1);
    e.explorer.Last();
    e.explorer.PlayOrPause();
    EXPECT_FALSE(e.explorer.Playing());
    EXPECT_EQ(e.changes, before);
    // Turned on again, it shows the step it showed last.
    e.explorer.TurnOn();
    EXPECT_EQ(e.explorer.Step(), 5);
}

TEST(StepExplorer, ClickNearAPointTChoosesItsStep) {
    Explored e;
    e.plot.Activate();
    const std::vector<std::pair<float, float>> curve = DrawnCurvePoints(e.plot.runtime);
    ASSERT_EQ(curve.size(), 181u);
    e.explorer.TurnOn();
    const auto [x, y] = curve[120];
    EXPECT_TRUE(e.explorer.ChooseNearestT(x, y, {1, 1}, 8));
    EXPECT_EQ(e.explorer.Step(), 120);
    const auto [x2, y2] = curve[40];
    EXPECT_TRUE(e.explorer.ChooseNearestT(x2, y2, {2, 2}, 8));
    EXPECT_EQ(e.explorer.Step(), 40);
    // The first T is at the origin (310, 225) and the curve rises from there: 6 pixels below
    // it is within reach, 10 below it is not, nor 5 units below it at two pixels a unit.
    EXPECT_FALSE(e.explorer.ChooseNearestT(310, 235, {1, 1}, 8));
    EXPECT_FALSE(e.explorer.ChooseNearestT(310, 230, {2, 2}, 8));
    EXPECT_EQ(e.explorer.Step(), 40);
    EXPECT_TRUE(e.explorer.ChooseNearestT(310, 231, {1, 1}, 8));
    EXPECT_EQ(e.explorer.Step(), 0);
}

TEST(StepExplorer, ClickChoosesOnlyAPointTThatThePassDrew) {
    // BC starts 270 right of the start of AB: the first steps end at C, outside, with T at the
    // origin where nothing was drawn.
    Explored e(DefaultSegments(), {{form4::Text6, "270"}});
    e.plot.Activate();
    const PassRecord& pass = e.plot.window.LastPass();
    ASSERT_LT(pass.steps[0].drawn, kStepPointCount);
    e.explorer.TurnOn();
    e.explorer.Last();
    EXPECT_FALSE(e.explorer.ChooseNearestT(310, 225, {1, 1}, 0.5));
    EXPECT_EQ(e.explorer.Step(), 180);
}

TEST(StepExplorer, PlaysToTheLastStepAndStartsAgainFromTheFirst) {
    Explored e;
    e.plot.Activate();
    e.explorer.TurnOn();
    e.explorer.MoveBy(170);
    e.explorer.PlayOrPause();
    EXPECT_TRUE(e.explorer.Playing());
    for (int i = 0; i < 5; ++i) {
        e.explorer.Advance();
    }
    EXPECT_EQ(e.explorer.Step(), 175);
    e.explorer.PlayOrPause();
    EXPECT_FALSE(e.explorer.Playing());
    e.explorer.Advance();
    EXPECT_EQ(e.explorer.Step(), 175);
    e.explorer.PlayOrPause();
    for (int i = 0; i < 20; ++i) {
        e.explorer.Advance();
    }
    EXPECT_EQ(e.explorer.Step(), 180);
    EXPECT_FALSE(e.explorer.Playing());
    e.explorer.PlayOrPause();
    EXPECT_TRUE(e.explorer.Playing());
    EXPECT_EQ(e.explorer.Step(), 0);
}

// Each tick of the play timer shows the next step; the tick that shows the last step, the tenth
// from step 170 of 181, is the one that stops playing, and the ticks after it change nothing.
TEST(StepExplorer, PlayingStopsOnTheTickThatShowsTheLastStep) {
    Explored e;
    e.plot.Activate();
    e.explorer.TurnOn();
    e.explorer.MoveBy(170);
    e.explorer.PlayOrPause();
    for (int tick = 1; tick <= 9; ++tick) {
        const int before = e.changes;
        e.explorer.Advance();
        EXPECT_EQ(e.explorer.Step(), 170 + tick);
        EXPECT_TRUE(e.explorer.Playing()) << tick;
        EXPECT_EQ(e.changes, before + 1) << tick;
    }
    const int before = e.changes;
    e.explorer.Advance();
    EXPECT_EQ(e.explorer.Step(), 180);
    EXPECT_FALSE(e.explorer.Playing());
    EXPECT_EQ(e.changes, before + 1);
    e.explorer.Advance();
    EXPECT_EQ(e.explorer.Step(), 180);
    EXPECT_EQ(e.changes, before + 1);
}

struct ReachEdge {
    const char* what;
    double x, y;  // the click, in user coordinates
    PixelsPerUnit scale;
    double within;
    bool chosen;
};

// The first T is drawn at the origin (310, 225), and no other T lies within 8 pixels of these
// clicks. A click exactly at the reach chooses it; one a last bit beyond does not.
TEST(StepExplorer, ClickReachIncludesItsEdgeAndNothingBeyond) {
    const std::vector<ReachEdge> clicks{
        {"8 below, reach 8", 310, 233, {1, 1}, 8, true},
        {"just over 8 below", 310, std::nextafter(233.0, 234.0), {1, 1}, 8, false},
        {"4 units below at 2 pixels a unit", 310, 229, {2, 2}, 8, true},
        {"just over 4 units below", 310, std::nextafter(229.0, 230.0), {2, 2}, 8, false},
        // 3 across and 4 down: 5 pixels.
        {"3 left and 4 below, reach 5", 307, 229, {1, 1}, 5, true},
        {"just over 3 left", std::nextafter(307.0, 306.0), 229, {1, 1}, 5, false},
        // 1.5 units at 2 pixels a unit across, 8 units at half a pixel down: 5 pixels.
        {"scaled apart across and down, reach 5", 308.5, 233, {2, 0.5}, 5, true},
        {"just over it down", 308.5, std::nextafter(233.0, 234.0), {2, 0.5}, 5, false},
    };
    for (const ReachEdge& click : clicks) {
        Explored e;
        e.plot.Activate();
        e.explorer.TurnOn();
        e.explorer.MoveBy(90);
        EXPECT_EQ(e.explorer.ChooseNearestT(click.x, click.y, click.scale, click.within),
                  click.chosen)
            << click.what;
        EXPECT_EQ(e.explorer.Step(), click.chosen ? 0 : 90) << click.what;
    }
}

// Records what the explorer says while the plot window tells its observers about a pass.
class Witness : public PassObserver {
  public:
    explicit Witness(StepExplorer& explorer) : explorer_(explorer) {}
    void PassStarted() override {
        explorer_.TurnOn();
        seen.push_back(explorer_.Available() || explorer_.On());
    }
    void PassEnded() override { seen.push_back(explorer_.Available()); }
    void DrawingCleared() override {}
    std::vector<bool> seen;

  private:
    StepExplorer& explorer_;
};

TEST(StepExplorer, APassTurnsItOffAndCannotTurnItOnWhileRunning) {
    Explored e;
    e.plot.Activate();
    e.explorer.TurnOn();
    e.explorer.PlayOrPause();
    Witness witness(e.explorer);
    e.plot.window.AddObserver(witness);
    // Turned on from a message box in the middle of the pass, it stays off.
    e.plot.runtime.on_msgbox = [&](std::string_view) { e.explorer.TurnOn(); };
    e.plot.runtime.Type(form4::Text2, "abc");
    e.plot.Click(form4::Command5);
    EXPECT_FALSE(e.explorer.On());
    EXPECT_FALSE(e.explorer.Playing());
    EXPECT_EQ(witness.seen, (std::vector<bool>{false, true}));
    e.plot.window.RemoveObserver(witness);
}

TEST(StepExplorer, TurnedOnAfterAShorterPassItHoldsTheStepWithinIt) {
    Explored e;
    e.plot.Activate();
    e.explorer.TurnOn();
    e.explorer.Last();
    // 1000 times the sweep angle 33 no longer fits: the pass ends at its 67th step.
    e.plot.runtime.Type(form4::Text1, "1000");
    e.plot.Click(form4::Command5);
    ASSERT_EQ(e.plot.window.LastPass().step_count, 67);
    e.explorer.TurnOn();
    EXPECT_EQ(e.explorer.Step(), 66);
    e.explorer.MoveBy(1);
    EXPECT_EQ(e.explorer.Step(), 66);
}

TEST(StepExplorer, ClearingTurnsItOffAndLeavesItUnavailableWithoutANewPass) {
    Explored e;
    e.plot.Activate();
    e.explorer.TurnOn();
    // With a rejected segment value the activation after the clearing runs no pass.
    e.plot.segments.BAB = SegmentValue::EmptyText();
    e.plot.Click(form4::Command2);
    EXPECT_FALSE(e.explorer.On());
    EXPECT_FALSE(e.explorer.Available());
    e.explorer.TurnOn();
    EXPECT_FALSE(e.explorer.On());
    // Cleared with a pass after it, it can be turned on again.
    e.plot.segments = DefaultSegments();
    e.plot.Click(form4::Command2);
    EXPECT_TRUE(e.explorer.Available());
}

}  // namespace
}  // namespace catena
