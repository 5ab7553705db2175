// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// catena-trace: runs the plot window's logic without a window and prints every call it makes into
// the runtime, one a line, in the order made. Message boxes are answered at once. On request,
// what the calls drew is written as SVG, PNG or PDF by the program's own exports, with the
// explorer's figure of one step of the last pass over it when asked, and the last pass as an
// animated GIF.
#include <QColor>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/drawing_record.h"
#include "shell/qt/drawing_export.h"
#include "shell/qt/pass_animation.h"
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

// The drawing that the recorded calls make on a window of that size, recorded as the window's
// surface records it.
class TraceDrawing {
  public:
    explicit TraceDrawing(std::pair<int, int> size) : width_(size.first), height_(size.second) {}

    void Add(const RecordedCall& call) {
        using Kind = RecordedCall::Kind;
        switch (call.kind) {
            case Kind::Scale:
                record_.SetScale(
                    {call.x1, call.y1, width_ / double(call.x1), height_ / double(call.y1)});
                break;
            case Kind::Width:
                pen_width_ = call.width;
                break;
            case Kind::PSet:
                record_.AddPoint(call.x1, call.y1, pen_width_, call.colour);
                break;
            case Kind::Line:
                record_.AddLine(call.x1, call.y1, call.x2, call.y2, pen_width_, call.colour);
                break;
            case Kind::Cls:
                record_.Clear();
                break;
            default:
                break;
        }
    }

    DrawingView View(DrawingOverlay overlay) const {
        return {&record_, QSize(width_, height_), QColor::fromRgb(kExportForeground),
                QColor::fromRgb(kExportBackground), std::move(overlay)};
    }
    const UserScale& Scale() const { return record_.Scale(); }

  private:
    int width_;
    int height_;
    DrawingRecord record_;
    int pen_width_ = 1;
};

std::pair<int, int> DesignedClientArea() {
    return {TwipsToPixels(kForm4Layout.client_width, kDesignedDotsPerInch),
            TwipsToPixels(kForm4Layout.client_height, kDesignedDotsPerInch)};
}

// The explorer's figure of the step asked for, when the last pass has that step; false, with
// the reason on standard error, when it has not.
bool ExploredStep(const TraceOptions& options, const PassRecord& last_pass,
                  const TraceDrawing& drawing, DrawingOverlay& overlay) {
    if (!options.explore) {
        return true;
    }
    if (*options.explore > last_pass.step_count) {
        std::cerr << "catena-trace: --explore " << *options.explore << ": the last pass has "
                  << last_pass.step_count << " steps\n";
        return false;
    }
    overlay = StepOverlay(last_pass, *options.explore - 1, drawing.Scale());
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

// Prints what the runtime recorded, adds its drawing and forgets it, so that a long run does not
// pile up calls.
void PrintCalls(RecordingRuntime& runtime, TraceDrawing& drawing, std::ostream& out) {
    for (const RecordedCall& call : runtime.calls) {
        out << FormatCall(call) << '\n';
        drawing.Add(call);
    }
    runtime.calls.clear();
}

// Runs the events and gives the last pass that they ran, and what the window's drawing is made
// of at the end.
PassRecord RunTrace(const TraceOptions& options, TraceDrawing& drawing, std::ostream& out,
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
        PrintCalls(runtime, drawing, out);
        // Once the output fails, the rest of the trace would be lost as well.
        if (!out || runtime.ended()) {
            break;
        }
    }
    made = window.Drawing();
    return window.LastPass();
}

// The animation of the last pass, when asked; false, with the reason on standard error, when it
// was not written.
bool WriteAnimation(const TraceOptions& options, const DrawingModel& made) {
    if (options.gif_path.empty()) {
        return true;
    }
    const auto [width, height] = options.size.value_or(DesignedClientArea());
    const auto failure =
        SavePassAnimation({made.Entries(), QSize(width, height), QColor::fromRgb(kExportForeground),
                           QColor::fromRgb(kExportBackground)},
                          options.gif_path);
    if (failure) {
        std::cerr << "catena-trace: " << *failure << '\n';
    }
    return !failure;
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
    if (options.explore || !options.gif_path.empty()) {
        catena::ProvidePrivateRuntimeDirectory();
        gui.emplace(gui_argc, gui_argv.data());
    }
    catena::TraceDrawing drawing(options.size.value_or(catena::DesignedClientArea()));
    catena::DrawingModel made;
    const catena::PassRecord last_pass = catena::RunTrace(options, drawing, std::cout, made);
    // A trace cut short would export only part of the drawing.
    if (!catena::OutputWritten(std::cout)) {
        return 1;
    }
    catena::DrawingOverlay overlay;
    const bool explored = catena::ExploredStep(options, last_pass, drawing, overlay);
    const bool exported = explored && catena::WriteExports(options, drawing.View(overlay));
    return catena::WriteAnimation(options, made) && exported ? 0 : 1;
}
