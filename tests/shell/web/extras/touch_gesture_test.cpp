// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A finger's tracks on the drawing and what each is: a tap, a long press while still down or at
// its release, steps that follow a swipe across and go back with it, and what is none of these.
#include "shell/web/extras/touch_gesture.h"

#include <gtest/gtest.h>

#include <vector>

namespace catena {
namespace {

// The thresholds as designed: half a second, ten pixels, twice as far across as down, a step
// each 24 pixels.
TEST(TouchGesture, ThresholdsAreTheDesignedOnes) {
    EXPECT_EQ(kGestureThresholds.long_press_milliseconds, 500);
    EXPECT_EQ(kGestureThresholds.slop, 10);
    EXPECT_EQ(kGestureThresholds.across_over_down, 2);
    EXPECT_EQ(kGestureThresholds.pixels_per_step, 24);
}

struct Point {
    double x, y, ms;
};

struct TrackCase {
    const char* name;
    std::vector<Point> track;  // down, the moves, up
    Gesture at_up;             // what the release gives
    int steps;                 // the sum of the steps that the moves gave
};

class Track : public ::testing::TestWithParam<TrackCase> {};

TEST_P(Track, GivesItsGesture) {
    const TrackCase& c = GetParam();
    TouchGesture gesture;
    gesture.Down(c.track.front().x, c.track.front().y, c.track.front().ms);
    int steps = 0;
    for (std::size_t i = 1; i + 1 < c.track.size(); ++i) {
        const Gesture moved = gesture.Move(c.track[i].x, c.track[i].y, c.track[i].ms);
        if (moved.kind == GestureKind::Steps) {
            steps += moved.steps;
        } else {
            EXPECT_EQ(moved.kind, GestureKind::None) << c.name;
        }
    }
    const Point& up = c.track.back();
    EXPECT_EQ(gesture.Up(up.x, up.y, up.ms), c.at_up) << c.name;
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_FALSE(gesture.Tracking());
}

constexpr Gesture kNone{};

INSTANTIATE_TEST_SUITE_P(
    Tracks, Track,
    ::testing::Values(
        TrackCase{"tap",
                  {{100, 50, 0}, {103, 52, 40}, {104, 53, 120}},
                  {GestureKind::Tap, 0, 100, 50},
                  0},
        TrackCase{
            "tap at the slop's edge", {{0, 0, 0}, {6, 8, 100}}, {GestureKind::Tap, 0, 0, 0}, 0},
        TrackCase{
            "beyond the slop and back is no tap", {{0, 0, 0}, {0, 30, 50}, {0, 0, 100}}, kNone, 0},
        TrackCase{"held still, released late",
                  {{20, 30, 0}, {21, 30, 200}, {21, 31, 700}},
                  {GestureKind::LongPress, 0, 20, 30},
                  0},
        // 100 pixels right: four steps on, in whole steps as the finger goes.
        TrackCase{"swipe right",
                  {{0, 0, 0}, {30, 2, 20}, {50, 3, 40}, {100, 5, 60}, {100, 5, 80}},
                  kNone,
                  4},
        TrackCase{"swipe left", {{200, 0, 0}, {150, 0, 20}, {130, 0, 40}, {130, 0, 60}}, kNone, -2},
        // Right 72 pixels, then back to 30 from the start: three on, two back.
        TrackCase{
            "swipe right then back", {{0, 0, 0}, {72, 0, 20}, {30, 0, 40}, {30, 0, 60}}, kNone, 1},
        // Down more than half as far as across: the page's, no swipe.
        TrackCase{"steep drag", {{0, 0, 0}, {40, 25, 20}, {100, 60, 40}, {100, 60, 60}}, kNone, 0},
        // A swipe that slows and stops is still a swipe, never a long press.
        TrackCase{"swipe held at its end",
                  {{0, 0, 0}, {50, 0, 20}, {50, 0, 900}, {50, 0, 1000}},
                  kNone,
                  2}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// The page asks once the long press's time is up: the menu opens while the finger is down,
// once, and lifting it afterwards is no tap.
TEST(TouchGesture, LongPressComesWhileHeldAndOnce) {
    TouchGesture gesture;
    gesture.Down(40, 60, 1000);
    EXPECT_EQ(gesture.Held(1499), kNone);
    EXPECT_EQ(gesture.Held(1500), (Gesture{GestureKind::LongPress, 0, 40, 60}));
    EXPECT_EQ(gesture.Held(1600), kNone);
    EXPECT_EQ(gesture.Move(42, 61, 1700), kNone);
    EXPECT_EQ(gesture.Up(42, 61, 1800), kNone);
}

// Moved beyond the slop before the time, the press is no long press when the time comes.
TEST(TouchGesture, MovedAwayIsNoLongPress) {
    TouchGesture gesture;
    gesture.Down(0, 0, 0);
    EXPECT_EQ(gesture.Move(0, 40, 100), kNone);
    EXPECT_EQ(gesture.Held(600), kNone);
}

// A second finger, a scroll: cancelled, and nothing after it until the next press.
TEST(TouchGesture, CancelledGivesNothing) {
    TouchGesture gesture;
    gesture.Down(0, 0, 0);
    gesture.Cancel();
    EXPECT_FALSE(gesture.Tracking());
    EXPECT_EQ(gesture.Move(100, 0, 10), kNone);
    EXPECT_EQ(gesture.Held(900), kNone);
    EXPECT_EQ(gesture.Up(0, 0, 20), kNone);
}

}  // namespace
}  // namespace catena
