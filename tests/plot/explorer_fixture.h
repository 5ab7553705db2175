// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window on the recording adapter, as the explorer's tests need it: Incr 0.75 (the
// field 310 units either side across and 225 up and down), the segment entry window's default
// segments, and the texts typed into its fields before its first activation.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/recording_runtime.h"

namespace catena {

struct ExplorerPlot {
    explicit ExplorerPlot(SegmentRecord record = DefaultSegments(),
                          const std::vector<std::pair<std::string, std::string>>& texts = {})
        : segments(record) {
        for (const auto& [control, text] : texts) {
            runtime.Type(control, text);
        }
    }

    void Activate() { window.Events().activate(); }
    void Click(std::string_view button) { runtime.Click(button, window.Events()); }

    RecordingRuntime runtime{kForm4Layout};
    double Incr = 0.75;
    SegmentRecord segments;
    std::int16_t Miocolor = 0;
    PlotWindow window{runtime, Incr, segments, Miocolor};
};

}  // namespace catena
