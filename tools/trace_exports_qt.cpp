// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace tool's drawing written as SVG, PNG or PDF by the program's own exports, with the
// explorer's figure of one step of the last pass over it when asked.
#include <QColor>
#include <QGuiApplication>
#include <QString>
#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/plot_layout.h"
#include "shell/drawing_record.h"
#include "shell/qt/drawing_export.h"
#include "shell/qt/pass_animation.h"
#include "shell/qt/runtime_directory.h"
#include "shell/qt/step_overlay.h"
#include "shell/qt/twips.h"
#include "tools/trace_exports.h"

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
        std::cerr << "catena-trace: --explore " << *options.explore << ": l'ultima passata ha "
                  << last_pass.step_count << " passi\n";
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

// The animation of the last pass, when asked; false, with the reason on standard error, when it
// was not written.
bool WriteAnimation(const TraceOptions& options, const DrawingModel& drawing) {
    if (options.gif_path.empty()) {
        return true;
    }
    const auto [width, height] = options.size.value_or(DesignedClientArea());
    const auto failure =
        SavePassAnimation({drawing.Entries(), QSize(width, height),
                           QColor::fromRgb(kExportForeground), QColor::fromRgb(kExportBackground)},
                          options.gif_path);
    if (failure) {
        std::cerr << "catena-trace: " << *failure << '\n';
    }
    return !failure;
}

class QtExports final : public TraceExports {
  public:
    QtExports(const TraceOptions& options, char* program)
        : options_(options),
          drawing_(options.size.value_or(DesignedClientArea())),
          gui_argv_{program, platform_.data(), offscreen_.data(), nullptr} {
        // The explorer's labels and caption need fonts, which need a GUI application; the tool
        // needs no display for it, and leaves no runtime directory of Qt's behind.
        if (options.explore || !options.gif_path.empty()) {
            ProvidePrivateRuntimeDirectory();
            gui_.emplace(gui_argc_, gui_argv_.data());
        }
    }

    void Add(const RecordedCall& call) override { drawing_.Add(call); }

    bool Write(const PassRecord& last_pass, const DrawingModel& drawing) override {
        DrawingOverlay overlay;
        const bool explored = ExploredStep(options_, last_pass, drawing_, overlay);
        const bool exported = explored && WriteExports(options_, drawing_.View(overlay));
        return WriteAnimation(options_, drawing) && exported;
    }

  private:
    const TraceOptions& options_;
    TraceDrawing drawing_;
    std::array<char, 10> platform_{"-platform"};
    std::array<char, 10> offscreen_{"offscreen"};
    int gui_argc_ = 3;
    std::array<char*, 4> gui_argv_;
    std::optional<QGuiApplication> gui_;
};

}  // namespace

std::variant<std::unique_ptr<TraceExports>, UsageError> PrepareExports(const TraceOptions& options,
                                                                       char* program) {
    return std::make_unique<QtExports>(options, program);
}

}  // namespace catena
