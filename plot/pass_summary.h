// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What each pass since the last "Cancella gli ultimi dati" was: its inputs as it read them and
// what it drew, for a legend of the passes on the drawing.
#pragma once

#include <cstdint>

#include "construction/pass_record.h"
#include "plot/pass_inputs.h"

namespace catena {

struct PassSummary {
    PassInputs inputs;
    // The colours in which the pass drew most of its steps, those the drawing shows it in.
    std::int16_t colour_index = 0;        // of A, B and C
    std::int16_t curve_colour_index = 0;  // of T
    // The colours of its first step: others when the palette wrapped after it.
    std::int16_t first_colour_index = 0;
    std::int16_t first_curve_colour_index = 0;
    bool ended_early = false;  // a message ended the pass before its last step
    int steps_outside = 0;     // steps that found a point outside the field
};

// The summary of a pass that started from those inputs and drew what the record holds.
PassSummary SummarizePass(const PassInputs& inputs, const PassRecord& record);

}  // namespace catena
