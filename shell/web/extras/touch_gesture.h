// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a finger (or a pen, or a mouse's left button) does on the drawing in the page, told from
// its pointer's track: held still, it opens the drawing's menu as a right-click does; dragged
// across, it steps the explorer, the steps following the finger as the Left and Right keys do;
// put down and lifted where it was, it is a tap, which picks the step whose T lies near it.
// Distances are CSS pixels, times milliseconds, as the page's pointer events give them.
#pragma once

namespace catena {

struct GestureThresholds {
    // Held this long within the slop, the press opens the menu while the finger is still down.
    double long_press_milliseconds = 500;
    // A tap or a long press moves no further than this from where it went down.
    double slop = 10;
    // A swipe is mostly across: its horizontal travel at least this many times the vertical.
    double across_over_down = 2;
    // Each this much horizontal travel of a swipe is one step.
    double pixels_per_step = 24;
};

inline constexpr GestureThresholds kGestureThresholds{};

enum class GestureKind { None, Tap, LongPress, Steps };

struct Gesture {
    GestureKind kind = GestureKind::None;
    int steps = 0;        // for Steps: on (positive) or back (negative)
    double x = 0, y = 0;  // for Tap and LongPress: where the finger went down
    friend bool operator==(const Gesture&, const Gesture&) = default;
};

// One pointer at a time: a second one, a scroll or a pinch cancel the gesture.
class TouchGesture {
  public:
    explicit TouchGesture(const GestureThresholds& thresholds = kGestureThresholds)
        : thresholds_(thresholds) {}

    void Down(double x, double y, double milliseconds);
    // The steps that the finger's travel across has reached since the last answer, once it is
    // a swipe; a press that moves beyond the slop is no tap or long press any more.
    Gesture Move(double x, double y, double milliseconds);
    // Asked while the finger is down (the page asks after the long press's time): the long press,
    // once, when the finger has stayed within the slop so long.
    Gesture Held(double milliseconds);
    // A tap when the finger rose within the slop before the long press's time.
    Gesture Up(double x, double y, double milliseconds);
    void Cancel() { state_ = State::Idle; }

    bool Tracking() const { return state_ != State::Idle; }

  private:
    enum class State { Idle, Pressed, Swiping, Spent };

    bool WithinSlop(double x, double y) const;

    GestureThresholds thresholds_;
    State state_ = State::Idle;
    double down_x_ = 0, down_y_ = 0, down_at_ = 0;
    int steps_taken_ = 0;
};

}  // namespace catena
