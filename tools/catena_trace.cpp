// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// catena-trace: runs the plot window's logic without a window and prints every call it makes into
// the runtime, one a line, in the order made. Message boxes are answered at once. On request, and
// where the build has them, what the calls drew is written as SVG, PNG or PDF by the program's
// own exports, with the explorer's figure of one step of the last pass over it when asked.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/recording_runtime.h"
#include "tools/trace_exports.h"
#include "tools/trace_options.h"

namespace catena {
namespace {

// Prints what the runtime recorded, adds it to the exports and forgets it, so that a long run
// does not pile up calls.
void PrintCalls(RecordingRuntime& runtime, TraceExports& exports, std::ostream& out) {
    for (const RecordedCall& call : runtime.calls) {
        out << FormatCall(call) << '\n';
        exports.Add(call);
    }
    runtime.calls.clear();
}

// Runs the events and gives the last pass that they ran, and what the window's drawing is made
// of at the end.
PassRecord RunTrace(const TraceOptions& options, TraceExports& exports, std::ostream& out,
                    DrawingModel& made) {
    RecordingRuntime runtime(kForm4Layout);
    for (const auto& [control, text] : options.texts) {
        runtime.Type(control, text);
    }
    // The state that the other forms hold in the program.
    const double Incr = options.Incr;
    const SegmentRecord segments = options.segments;
    std::int16_t Miocolor = options.Miocolor;
    PlotWindow window(runtime, Incr, segments, Miocolor);
    const FormEvents handlers = window.Events();

    for (const std::string& event : options.events) {
        if (event.empty()) {
            handlers.activate();
        } else {
            // The options have already refused names that are not buttons of the plot window.
            runtime.Click(event, handlers);
        }
        PrintCalls(runtime, exports, out);
        // Once the output fails, the rest of the trace would be lost as well.
        if (!out || runtime.ended()) {
            break;
        }
    }
    made = window.Drawing();
    return window.LastPass();
}

// True once everything printed has reached the output; otherwise says so on standard error.
bool OutputWritten(std::ostream& out) {
    if (out.flush()) {
        return true;
    }
    std::cerr << "catena-trace: l'uscita non si può scrivere: " << std::strerror(errno) << '\n';
    return false;
}

}  // namespace
}  // namespace catena

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = catena::ParseTraceArguments(args);
    if (const auto* refused = std::get_if<catena::UsageError>(&parsed)) {
        std::cerr << refused->reason << '\n';
        return 2;
    }
    if (const auto* answer = std::get_if<catena::TraceAnswer>(&parsed)) {
        std::cout << answer->text;
        return catena::OutputWritten(std::cout) ? 0 : 1;
    }
    const auto& options = std::get<catena::TraceOptions>(parsed);
    auto prepared = catena::PrepareExports(options, argv[0]);
    if (const auto* refused = std::get_if<catena::UsageError>(&prepared)) {
        std::cerr << refused->reason << '\n';
        return 2;
    }
    catena::TraceExports& exports = *std::get<std::unique_ptr<catena::TraceExports>>(prepared);
    catena::DrawingModel made;
    const catena::PassRecord last_pass = catena::RunTrace(options, exports, std::cout, made);
    // A trace cut short would export only part of the drawing.
    if (!catena::OutputWritten(std::cout)) {
        return 1;
    }
    return exports.Write(last_pass, made) ? 0 : 1;
}
