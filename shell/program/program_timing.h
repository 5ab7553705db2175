// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the running program waits for what a toolkit does in its own time: the same for
// every adapter, so that the forms answer alike on the desktop and in the browser.
#pragma once

namespace catena {

// Windows shown one right after another make the focus bounce between them for a few
// milliseconds; a switch between the forms counts once the focus has stayed put this long.
inline constexpr int kFocusSettlingMilliseconds = 150;

// A window dragged larger resizes many times a second; the drawing is trimmed to its client
// area only this long after the last resize, so that it is not redrawn at every step.
inline constexpr int kResizeSettleMilliseconds = 250;

// A window manager that never reports a window as shown must not hold its activation back for
// ever: after this long it counts as shown.
inline constexpr int kLongestWaitForScreenMilliseconds = 1000;

}  // namespace catena
