// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window that the benchmarks measure: the segment entry window's default segments, an
// aspect factor of 0.75 and the first palette colour, activated once so that its
// axes are drawn before the first measured pass.
#pragma once

#include <cstdint>

#include "construction/segment_record.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_window.h"
#include "shell/runtime.h"

namespace catena::bench {

struct MeasuredPlot {
    explicit MeasuredPlot(Runtime& runtime) : plot(runtime, Incr, segments, Miocolor) {
        plot.Form_Activate();
    }
    // The window holds references to the fields below.
    MeasuredPlot(const MeasuredPlot&) = delete;
    MeasuredPlot& operator=(const MeasuredPlot&) = delete;

    // "TRACCIA LE CURVE".
    void Pass() { plot.Command5_Click(); }

    const double Incr = 0.75;
    const SegmentRecord segments = DefaultSegments();
    std::int16_t Miocolor = 0;
    PlotWindow plot;
};

}  // namespace catena::bench
