// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What each pass since the last "Cancella gli ultimi dati" was: its inputs as it read them and
// what it drew, for a legend of the passes on the drawing.
#pragma once

#include <cstdint>

#include "plot/pass_inputs.h"

namespace catena {

struct PassSummary {
    PassInputs inputs;
    std::int16_t colour_index = 0;        // of A, B and C in the first step
    std::int16_t curve_colour_index = 0;  // of T in the first step
    bool ended_early = false;             // a message ended the pass before its last step
};

}  // namespace catena
