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
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "entry/segment_entry_layout.h"
#include "plot/lesson_file.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/drawing_record.h"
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
    bool lesson_written = true;
};

// Runs the events, from the lesson opened when there is one, and writes the lesson they leave
// when asked.
TraceResult RunTrace(const TraceOptions& options, const Lesson* opened, TraceDrawing& drawing,
                     std::ostream& out) {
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
        PrintCalls(runtime, drawing, out);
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
        PrintCalls(runtime, drawing, out);
    }

    TraceResult result{.last_pass = window.LastPass()};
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
    catena::TraceDrawing drawing(options.size.value_or(catena::DesignedClientArea()));
    const auto result = catena::RunTrace(options, opened ? &*opened : nullptr, drawing, std::cout);
    // A trace cut short would export only part of the drawing.
    if (!catena::OutputWritten(std::cout)) {
        return 1;
    }
    catena::DrawingOverlay overlay;
    const bool explored = catena::ExploredStep(options, result.last_pass, drawing, overlay);
    const bool exported = explored && catena::WriteExports(options, drawing.View(overlay));
    return exported && result.lesson_written ? 0 : 1;
}
