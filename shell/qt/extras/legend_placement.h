// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where "Legenda delle passate" opens: a tool window stays above the plot window, so it must
// open clear of that window's designed controls. It goes beside the plot window where the
// screen has room (right of it, left, under, above); else, as when the plot window is maximised,
// over the drawing's lower part, under the controls; else over its part right of them; else, on
// a screen too small for any of these, at the screen's bottom-right corner.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace catena {

struct LegendSpace {
    QRect client;    // the plot window's client area, in screen coordinates
    QRect window;    // the plot window with its frame
    QRect controls;  // the bounds of its designed controls, in screen coordinates
    QRect screen;    // the screen's available area
    QMargins frame;  // the window manager's frame around a window
};

// The legend's client area: the wanted size where it fits, never less than the least size
// where any place allows it.
QRect PlaceLegend(const LegendSpace& space, QSize wanted, QSize least);

}  // namespace catena
