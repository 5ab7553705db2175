// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a curve pass reads when it starts. A pass follows entirely from these, so a drawing can
// be kept as the inputs of its passes and drawn anew from them.
#pragma once

#include <cstdint>

#include "construction/curve_step.h"
#include "construction/pass_record.h"
#include "construction/segment_record.h"

namespace catena {

struct PassInputs {
    SegmentRecord segments;  // as the pass copied them from the segment entry window
    PassFields fields;       // as the readers of the first step left them
    LineMode line_mode = LineMode::None;
    double Incr = 0;            // the calibration's aspect factor of the activation before
    std::int16_t Miocolor = 0;  // the colour index before the pass advanced it
};

}  // namespace catena
