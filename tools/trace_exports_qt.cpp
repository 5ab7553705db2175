// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace tool's drawing written as SVG, PNG or PDF by the program's own exports, drawn anew
// from what the window's drawing is made of, with the explorer's figure of one step of the last
// pass over it when asked.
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
#include "shell/qt/adapter/twips.h"
#include "shell/qt/drawing/drawing_export.h"
#include "shell/qt/drawing/pass_animation.h"
#include "shell/qt/drawing/step_overlay.h"
#include "shell/qt/startup/runtime_directory.h"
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
        std::cerr << "catena-trace: --explore " << *options.explore << ": l'ultima passata ha "
                  << last_pass.step_count << " passi\n";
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
        : options_(options), gui_argv_{program, platform_.data(), offscreen_.data(), nullptr} {
        // The explorer's labels and caption need fonts, which need a GUI application; the tool
        // needs no display for it, and leaves no runtime directory of Qt's behind.
        if (options.explore || !options.gif_path.empty()) {
            ProvidePrivateRuntimeDirectory();
            gui_.emplace(gui_argc_, gui_argv_.data());
        }
    }

    bool Write(const PassRecord& last_pass, const DrawingModel& drawing) override {
        const auto [width, height] = options_.size.value_or(DesignedClientArea());
        const auto entries = drawing.Entries();
        DrawingView view{.entries = {entries.begin(), entries.end()},
                         .size = QSize(width, height),
                         .scale_basis = QSize(width, height),
                         .foreground = QColor::fromRgb(kExportForeground),
                         .background = QColor::fromRgb(kExportBackground),
                         .dots_per_inch = kDesignedDotsPerInch,
                         .overlay = {},
                         .figure = std::nullopt};
        const bool explored = ExploredStep(options_, last_pass, view);
        const bool exported = explored && WriteExports(options_, view);
        return WriteAnimation(options_, drawing) && exported;
    }

  private:
    const TraceOptions& options_;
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
