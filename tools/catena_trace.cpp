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

#include "entry/segment_entry_layout.h"
#include "plot/lesson_file.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/recording_runtime.h"
#include "tools/trace_exports.h"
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

// The segment entry's texts: the defaults, with those given in their place.
std::array<std::string, 6> SegmentTexts(const TraceOptions& options) {
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = DefaultText(kSegmentFields[i]);
        for (const auto& [name, text] : options.segment_texts) {
            if (name == kSegmentValues[i].first) {
                texts[i] = text;
            }
        }
    }
    return texts;
}

struct TraceResult {
    PassRecord last_pass;
    DrawingModel drawing;  // what the window's drawing is made of at the end
    bool lesson_written = true;
};

// Runs the events, from the lesson opened when there is one, and writes the lesson they leave
// when asked.
TraceResult RunTrace(const TraceOptions& options, const Lesson* opened, std::ostream& out) {
    RecordingRuntime runtime(kForm4Layout);
    // The state that the other forms hold in the program.
    double Incr = options.Incr;
    SegmentRecord segments = options.segments;
    std::int16_t Miocolor = options.Miocolor;
    std::array<std::string, 6> segment_texts = SegmentTexts(options);
    if (opened) {
        Incr = opened->Incr;
        segments = opened->segments;
        Miocolor = opened->Miocolor;
        segment_texts = opened->segment_texts;
        for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
            runtime.Type(kPlotFields[i], opened->plot_texts[i]);
        }
    }
    for (const auto& [control, text] : options.texts) {
        runtime.Type(control, text);
    }
    PlotWindow window(runtime, Incr, segments, Miocolor);
    const FormEvents handlers = window.Events();
    if (opened) {
        window.AdoptDrawing(opened->drawing);
        PrintCalls(runtime, out);
    }

    for (const std::string& event : options.events) {
        // Once the output fails, the rest of the trace would be lost as well.
        if (!out || runtime.ended()) {
            break;
        }
        if (event.empty()) {
            handlers.activate();
        } else {
            // The options have already refused names that are not buttons of the plot window.
            runtime.Click(event, handlers);
        }
        PrintCalls(runtime, out);
    }

    TraceResult result{.last_pass = window.LastPass(), .drawing = window.Drawing()};
    if (!options.save_lesson_path.empty()) {
        Lesson lesson{.Incr = Incr,
                      .segment_texts = segment_texts,
                      .segments = segments,
                      .Miocolor = Miocolor,
                      .plot_texts = {},
                      .drawing = window.Drawing()};
        for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
            lesson.plot_texts[i] = runtime.Text(kPlotFields[i]);
        }
        if (const auto failure = SaveLessonFile(lesson, options.save_lesson_path)) {
            std::cerr << "catena-trace: " << *failure << '\n';
            result.lesson_written = false;
        }
    }
    return result;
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
    // A lesson that cannot be opened leaves nothing to draw.
    std::optional<catena::Lesson> opened;
    if (!options.open_path.empty()) {
        auto lesson = catena::OpenLessonFile(options.open_path);
        if (const auto* refused = std::get_if<std::string>(&lesson)) {
            std::cerr << "catena-trace: " << *refused << '\n';
            return 1;
        }
        opened = std::move(std::get<catena::Lesson>(lesson));
    }
    const auto result = catena::RunTrace(options, opened ? &*opened : nullptr, std::cout);
    // A trace cut short would export only part of the drawing.
    if (!catena::OutputWritten(std::cout)) {
        return 1;
    }
    const bool exported = exports.Write(result.last_pass, result.drawing);
    return exported && result.lesson_written ? 0 : 1;
}
