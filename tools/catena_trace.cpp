// catena-trace: runs the plot window's logic without a window and prints every call it makes into
// the runtime, one a line, in the order made. Message boxes are answered at once.
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/recording_runtime.h"
#include "tools/trace_options.h"

namespace catena {
namespace {

// Prints what the runtime recorded and forgets it, so that a long run does not pile up calls.
void PrintCalls(RecordingRuntime& runtime, std::ostream& out) {
    for (const RecordedCall& call : runtime.calls) {
        out << FormatCall(call) << '\n';
    }
    runtime.calls.clear();
}

void RunTrace(const TraceOptions& options, std::ostream& out) {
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
        PrintCalls(runtime, out);
        if (runtime.ended()) {
            return;
        }
    }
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
    catena::RunTrace(std::get<catena::TraceOptions>(parsed), std::cout);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
