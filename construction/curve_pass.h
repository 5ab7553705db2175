// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CALCOLA: one curve pass of the plot window. It sweeps the angle from 0 to 90 degrees in 181
// steps; at each it reads the fields, computes the step's points with the step function, draws
// and reports them only through the runtime adapter, and keeps what it did in a pass record.
#pragma once

#include <cstdint>

#include "construction/curve_step.h"
#include "construction/pass_record.h"
#include "construction/segment_record.h"
#include "shell/runtime.h"

namespace catena {

// What a pass needs from the window it runs in.
class PassHost {
  public:
    virtual ~PassHost() = default;
    // Runs the window's seven field readers in their order and returns what they stored.
    virtual PassFields ReadFields() = 0;
    // Asked anew at every step that reaches the construction lines.
    virtual LineMode CurrentLineMode() = 0;
};

// Runs one pass and keeps it in `kept`. The colour index advances at the start and wraps from
// 14 to 1 at the end of every step.
void CALCOLA(Runtime& runtime, PassHost& host, const PassOrigin& origin,
             const SegmentRecord& record, std::int16_t& Miocolor, PassRecord& kept);

}  // namespace catena
