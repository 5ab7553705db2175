// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the explorer is worked whatever the toolkit: what each key does, the wheel's notches, a
// click near a point T at the drawing's scale, what the view shows after each change, and the
// caption as assistive tools read it.
#include "shell/program/explorer_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plot/step_figure.h"
#include "tests/plot/explorer_fixture.h"

namespace catena {
namespace {

struct Explored {
    Explored() { plot.Activate(); }
    ExplorerPlot plot;
    StepExplorer explorer{plot.window, [] {}};
};

void Press(StepExplorer& explorer, ExplorerKey key) {
    const auto rule = std::find_if(kExplorerKeys.begin(), kExplorerKeys.end(),
                                   [&](const ExplorerKeyRule& r) { return r.key == key; });
    ASSERT_NE(rule, kExplorerKeys.end());
    rule->act(explorer);
}

TEST(ExplorerControls, EachKeyMovesPlaysOrEnds) {
    const struct {
        ExplorerKey key;
        int step;  // from step 50
        bool playing;
        bool on;
        bool repeats;
    } keys[] = {
        {ExplorerKey::Left, 49, false, true, true},
        {ExplorerKey::Right, 51, false, true, true},
        {ExplorerKey::PageUp, 40, false, true, true},
        {ExplorerKey::PageDown, 60, false, true, true},
        {ExplorerKey::Home, 0, false, true, false},
        {ExplorerKey::End, 180, false, true, false},
        {ExplorerKey::Space, 50, true, true, false},
        {ExplorerKey::Escape, 50, false, false, false},
    };
    ASSERT_EQ(std::size(keys), kExplorerKeys.size());
    for (const auto& k : keys) {
        Explored e;
        e.explorer.TurnOn();
        e.explorer.MoveBy(50);
        Press(e.explorer, k.key);
        EXPECT_EQ(e.explorer.Step(), k.step) << static_cast<int>(k.key);
        EXPECT_EQ(e.explorer.Playing(), k.playing) << static_cast<int>(k.key);
        EXPECT_EQ(e.explorer.On(), k.on) << static_cast<int>(k.key);
        const auto rule = std::find_if(kExplorerKeys.begin(), kExplorerKeys.end(),
                                       [&](const ExplorerKeyRule& r) { return r.key == k.key; });
        EXPECT_EQ(rule->repeats, k.repeats) << static_cast<int>(k.key);
    }
}

TEST(ExplorerControls, TheWheelMovesAStepANotchKeepingWhatIsLess) {
    Explored e;
    e.explorer.TurnOn();
    e.explorer.MoveBy(50);
    ExplorerWheel wheel;
    wheel.Turn(e.explorer, -120);  // towards the user: on
    EXPECT_EQ(e.explorer.Step(), 51);
    wheel.Turn(e.explorer, -60);
    EXPECT_EQ(e.explorer.Step(), 51);
    wheel.Turn(e.explorer, -60);
    EXPECT_EQ(e.explorer.Step(), 52);
    wheel.Turn(e.explorer, 240);  // away: back
    EXPECT_EQ(e.explorer.Step(), 50);
    // Half a notch, then the explorer turned off and on: the half is forgotten.
    wheel.Turn(e.explorer, 60);
    wheel.Reset();
    wheel.Turn(e.explorer, 60);
    EXPECT_EQ(e.explorer.Step(), 50);
}

TEST(ExplorerControls, AClickChoosesTheNearestTWithinReachAtTheDrawingsScale) {
    Explored e;
    e.explorer.TurnOn();
    e.explorer.MoveBy(90);
    // Two pixels a unit across, three down: the first T, at the origin (310, 225), is at the
    // pixel (620, 675); the curve rises from there.
    const UserScale scale{
        .width = 600, .height = 450, .pixels_per_unit_x = 2, .pixels_per_unit_y = 3};
    EXPECT_FALSE(ChooseStepAt(e.explorer, 620, 684, scale));  // 9 pixels below
    EXPECT_EQ(e.explorer.Step(), 90);
    EXPECT_TRUE(ChooseStepAt(e.explorer, 620, 681, scale));  // 6 below
    EXPECT_EQ(e.explorer.Step(), 0);
}

TEST(ExplorerControls, TheViewShowsTheActionTheKeysThePlayerAndTheStep) {
    ExplorerPlot plot;
    StepExplorer explorer{plot.window, [] {}};
    EXPECT_EQ(ShownBy(explorer), ExplorerShown{});  // no pass to explore yet
    plot.Activate();
    EXPECT_EQ(ShownBy(explorer), (ExplorerShown{.action_enabled = true,
                                                .action_checked = false,
                                                .keys_enabled = false,
                                                .playing = false,
                                                .step = std::nullopt}));
    explorer.TurnOn();
    explorer.MoveBy(7);
    EXPECT_EQ(ShownBy(explorer), (ExplorerShown{.action_enabled = true,
                                                .action_checked = true,
                                                .keys_enabled = true,
                                                .playing = false,
                                                .step = 7}));
    explorer.PlayOrPause();
    EXPECT_TRUE(ShownBy(explorer).playing);
    explorer.TurnOff();
    EXPECT_EQ(ShownBy(explorer), (ExplorerShown{.action_enabled = true,
                                                .action_checked = false,
                                                .keys_enabled = false,
                                                .playing = false,
                                                .step = std::nullopt}));
}

TEST(ExplorerControls, TheCaptionIsItsLinesAsOneText) {
    Explored one;
    EXPECT_EQ(StepCaptionText(one.plot.window.LastPass(), 60),
              "Passo 61 di 181  ·  angolo 30°  ·  t = 0,5  ·  T = (83,83; 34,59)");
    // BC starts 270 right of the start of AB: the first steps end outside, and say so on a
    // second line.
    ExplorerPlot outside(DefaultSegments(), {{form4::Text6, "270"}});
    outside.Activate();
    const std::vector<std::string> lines = FigureOfStep(outside.window.LastPass(), 0).caption;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(StepCaptionText(outside.window.LastPass(), 0), lines[0] + ". " + lines[1]);
}

}  // namespace
}  // namespace catena
