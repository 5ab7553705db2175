// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window against the recording adapter, with the state that the calibration and the
// segment entry windows hold for it, and what a user would see of its drawing and messages.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "construction/segment_record.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/recording_runtime.h"

namespace catena::testing {

struct PlotUnderTest {
    using Kind = RecordedCall::Kind;

    // Activated once, as the segment entry window's "AVANTI" leaves it; nothing recorded yet.
    explicit PlotUnderTest(SegmentRecord record = DefaultSegments()) : segments(record) {
        window.Form_Activate();
        runtime.calls.clear();
    }

    // As the runtime dispatches a click: the button's Value is true while its handler runs.
    void Click(std::string_view button) {
        if (!runtime.Click(button, window.Events())) {
            ADD_FAILURE() << "no handler for " << button;
        }
    }

    std::size_t Count(Kind kind) const {
        std::size_t count = 0;
        for (const RecordedCall& call : runtime.calls) {
            count += call.kind == kind ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const RecordedCall& call : runtime.calls) {
            if (call.kind == Kind::MsgBox) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }

    // The drawing as the trace prints it, without the messages and the field resets.
    std::vector<std::string> Drawing() const {
        std::vector<std::string> lines;
        for (const RecordedCall& call : runtime.calls) {
            if (call.kind != Kind::MsgBox && call.kind != Kind::Text) {
                lines.push_back(FormatCall(call));
            }
        }
        return lines;
    }

    // Every point and line end is a finite user coordinate within the field, 0 to 2 × CX across
    // and 0 to 2 × CY down.
    ::testing::AssertionResult DrawsOnlyInTheField() const {
        const float width = 2 * window.CX;
        const float height = 2 * window.CY;
        auto inside = [&](float x, float y) {
            return std::isfinite(x) && std::isfinite(y) && x >= 0 && x <= width && y >= 0 &&
                   y <= height;
        };
        for (const RecordedCall& call : runtime.calls) {
            const bool drawn = call.kind == Kind::PSet || call.kind == Kind::Line;
            const bool second_end_inside = call.kind != Kind::Line || inside(call.x2, call.y2);
            if (drawn && !(inside(call.x1, call.y1) && second_end_inside)) {
                return ::testing::AssertionFailure() << "drawn outside: " << FormatCall(call);
            }
        }
        return ::testing::AssertionSuccess();
    }

    RecordingRuntime runtime{kForm4Layout};
    double Incr = 0.75;
    SegmentRecord segments;
    std::int16_t Miocolor = 0;
    PlotWindow window{runtime, Incr, segments, Miocolor};
};

}  // namespace catena::testing
