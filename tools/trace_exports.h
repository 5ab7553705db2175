// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What catena-trace makes of the drawing besides the trace: the files and the explorer's figure
// that the options ask for. The build links one of two: the program's exports, painted with Qt,
// or, without Qt, none, and a refusal of the options that ask for them.
#pragma once

#include <memory>
#include <variant>

#include "construction/pass_record.h"
#include "plot/drawing_model.h"
#include "tools/trace_options.h"

namespace catena {

class TraceExports {
  public:
    virtual ~TraceExports() = default;
    // Once the trace has run, with its last pass and what the window's drawing is made of: the
    // files written; false, with the reasons on standard error, when one was not.
    virtual bool Write(const PassRecord& last_pass, const DrawingModel& drawing) = 0;
};

// Ready before the first event; a usage error when this build cannot make what the options ask.
std::variant<std::unique_ptr<TraceExports>, UsageError> PrepareExports(const TraceOptions& options,
                                                                       char* program);

}  // namespace catena
