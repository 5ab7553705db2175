// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What each pass since the last "Cancella gli ultimi dati" was: its inputs as it read them, its
// line mode and its colours, for a legend of the passes on the drawing.
#pragma once

#include <cstdint>

#include "construction/curve_step.h"
#include "construction/pass_record.h"
#include "construction/segment_record.h"

namespace catena {

struct PassSummary {
    SegmentRecord segments;
    PassFields
        fields;  // the increments and start points as the readers of the first step left them
    LineMode line_mode = LineMode::None;
    double Incr = 0;                      // the calibration's aspect factor when the pass ran
    std::int16_t colour_index = 0;        // of A, B and C in the first step
    std::int16_t curve_colour_index = 0;  // of T in the first step
    bool ended_early = false;             // a message ended the pass before its last step
};

}  // namespace catena
