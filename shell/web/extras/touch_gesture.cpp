// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/extras/touch_gesture.h"

#include <cmath>

namespace catena {

void TouchGesture::Down(double x, double y, double milliseconds) {
    state_ = State::Pressed;
    down_x_ = x;
    down_y_ = y;
    down_at_ = milliseconds;
    steps_taken_ = 0;
}

bool TouchGesture::WithinSlop(double x, double y) const {
    return std::hypot(x - down_x_, y - down_y_) <= thresholds_.slop;
}

Gesture TouchGesture::Move(double x, double y, double milliseconds) {
    if (state_ == State::Pressed) {
        if (WithinSlop(x, y)) {
            // A move after the long press's time, still within the slop, is the long press.
            return Held(milliseconds);
        }
        const double across = std::abs(x - down_x_);
        const double down = std::abs(y - down_y_);
        // Not across: the page's own scrolling or nothing; the press is spent.
        state_ = across >= thresholds_.across_over_down * down ? State::Swiping : State::Spent;
    }
    if (state_ != State::Swiping) {
        return {};
    }
    // Whole steps of the travel so far, towards zero, so that going back undoes them.
    const int reached = static_cast<int>((x - down_x_) / thresholds_.pixels_per_step);
    const int steps = reached - steps_taken_;
    steps_taken_ = reached;
    return steps == 0 ? Gesture{} : Gesture{GestureKind::Steps, steps};
}

Gesture TouchGesture::Held(double milliseconds) {
    if (state_ != State::Pressed ||
        !(milliseconds - down_at_ >= thresholds_.long_press_milliseconds)) {
        return {};
    }
    state_ = State::Spent;
    return {GestureKind::LongPress, 0, down_x_, down_y_};
}

Gesture TouchGesture::Up(double x, double y, double milliseconds) {
    const State state = state_;
    state_ = State::Idle;
    if (state != State::Pressed || !WithinSlop(x, y)) {
        return {};
    }
    if (milliseconds - down_at_ >= thresholds_.long_press_milliseconds) {
        return {GestureKind::LongPress, 0, down_x_, down_y_};
    }
    return {GestureKind::Tap, 0, down_x_, down_y_};
}

}  // namespace catena
