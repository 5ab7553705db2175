// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A client of the X server of its own that clicks a button with XTest and times each click until
// the server reports the pixels drawn outside the button (XDamage). Apart from Qt, whose headers
// cannot meet Xlib's.
#pragma once

namespace catena::bench {

// Where to click and what to watch, in the X server's terms.
struct ClickTarget {
    unsigned long window = 0;  // the top-level's X window
    // The button in the window's coordinates, with its focus frame.
    int button_x = 0;
    int button_y = 0;
    int button_width = 0;
    int button_height = 0;
    // Where to click, on the screen.
    int click_x = 0;
    int click_y = 0;
};

// Clicks the button CLICKS times after a few to warm up, a hand's click each with a pause
// between, and prints one line a click: the milliseconds from the release until the X server
// reports the last pixels of the repaint drawn outside the button, how many it drew, and the
// milliseconds until it reported the button's own repaint drawn (-1 when it came after the rest
// or not at all). Returns 0, or 1 when the X server lacks an extension or a click drew nothing.
int TimeClicks(const ClickTarget& target, int clicks);

}  // namespace catena::bench
