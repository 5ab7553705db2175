// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// catena-trace: runs the plot window's logic without a window and prints every call it makes into
// the runtime, one a line, in the order made. Message boxes are answered at once. On request,
// what the calls drew is written as SVG, PNG or PDF by the program's own exports, with the
// explorer's figure of one step of the last pass over it when asked.
#include <QColor>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/qt/drawing_export.h"
#include "shell/qt/runtime_directory.h"
#include "shell/qt/step_overlay.h"
#include "shell/qt/twips.h"
#include "shell/recording_runtime.h"
#include "tools/trace_options.h"

namespace catena {
namespace {

// Without a window there is no desktop palette: the drawing is written in black on white, as
// a figure for a printed page.
constexpr QRgb kExportForeground = 0xff000000;
constexpr QRgb kExportBackground = 0xffffffff;
// The plot window's designed client area measured at this many dots per inch, when no size is
// given.
constexpr double kDesignedDotsPerInch = 96;

std::pair<int, int> DesignedClientArea() {
    return {TwipsToPixels(kForm4Layout.client_width, kDesignedDotsPerInch),
            TwipsToPixels(kForm4Layout.client_height, kDesignedDotsPerInch)};
}

// The explorer's figure of the step asked for, when the last pass has that step; false, with
// the reason on standard error, when it has not.
bool ExploredStep(const TraceOptions& options, const PassRecord& last_pass, DrawingView& view) {
    if (!options.explore) {
        return true;
    }
    if (*options.explore > last_pass.step_count) {
        std::cerr << "catena-trace: --explore " << *options.explore << ": the last pass has "
                  << last_pass.step_count << " steps\n";
        return false;
    }
    const int step = *options.explore - 1;
    view.overlay = StepOverlay(last_pass, step, ScaleOf(view));
    view.figure = PlacedFigure{FigureOfStep(last_pass, step), last_pass.origin};
    return true;
}

// The files asked for; false, with the reasons on standard error, when one was not written.
bool WriteExports(const TraceOptions& options, const DrawingView& view) {
    std::vector<std::optional<QString>> failures;
    if (!options.svg_path.empty()) {
        failures.push_back(SaveSvg(view, QString::fromStdString(options.svg_path)));
    }
    if (!options.png_path.empty()) {
        failures.push_back(
            SavePng(view, options.png_scale.value_or(1), QString::fromStdString(options.png_path)));
    }
    if (!options.pdf_path.empty()) {
        failures.push_back(SavePdf(view, QString::fromStdString(options.pdf_path)));
    }
    bool written = true;
    for (const auto& failure : failures) {
        if (failure) {
            std::cerr << "catena-trace: " << failure->toStdString() << '\n';
            written = false;
        }
    }
    return written;
}

// Prints what the runtime recorded and forgets it, so that a long run does not pile up calls.
void PrintCalls(RecordingRuntime& runtime, std::ostream& out) {
    for (const RecordedCall& call : runtime.calls) {
        out << FormatCall(call) << '\n';
    }
    runtime.calls.clear();
}

// What the events drew, and the last pass that they ran.
struct TraceResult {
    std::vector<DrawingEntry> entries;
    PassRecord last_pass;
};

TraceResult RunTrace(const TraceOptions& options, std::ostream& out) {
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
        // Once the output fails, the rest of the trace would be lost as well.
        if (!out || runtime.ended()) {
            break;
        }
    }
    const auto entries = window.Drawing().Entries();
    return {{entries.begin(), entries.end()}, window.LastPass()};
}

// True once everything printed has reached the output; otherwise says so on standard error.
bool OutputWritten(std::ostream& out) {
    if (out.flush()) {
        return true;
    }
    std::cerr << "catena-trace: the output could not be written: " << std::strerror(errno) << '\n';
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
    // The explorer's labels and caption need fonts, which need a GUI application; the tool
    // needs no display for it, and leaves no runtime directory of Qt's behind.
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    int gui_argc = 3;
    std::array<char*, 4> gui_argv{argv[0], platform, offscreen, nullptr};
    std::optional<QGuiApplication> gui;
    if (options.explore) {
        catena::ProvidePrivateRuntimeDirectory();
        gui.emplace(gui_argc, gui_argv.data());
    }
    auto result = std::make_unique<catena::TraceResult>(catena::RunTrace(options, std::cout));
    // A trace cut short would export only part of the drawing.
    if (!catena::OutputWritten(std::cout)) {
        return 1;
    }
    const auto [width, height] = options.size.value_or(catena::DesignedClientArea());
    catena::DrawingView view{.entries = std::move(result->entries),
                             .size = QSize(width, height),
                             .scale_basis = QSize(width, height),
                             .foreground = QColor::fromRgb(catena::kExportForeground),
                             .background = QColor::fromRgb(catena::kExportBackground),
                             .dots_per_inch = catena::kDesignedDotsPerInch,
                             .overlay = {},
                             .figure = std::nullopt};
    const bool explored = catena::ExploredStep(options, result->last_pass, view);
    return explored && catena::WriteExports(options, view) ? 0 : 1;
}
