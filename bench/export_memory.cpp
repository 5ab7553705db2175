// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory of a long drawing and of its outputs: the plot window on screen, as in the running
// program, draws and shows N passes (10,000 unless told); VmRSS is reported after the activation
// and after the passes, with the drawing's model set apart. Then one output of that drawing is
// written (svg, png or pdf, as asked) as "Salva il disegno…" writes it, or printed to a PDF file
// (print) through the pages that "Stampa…" paints, with the legend, and its peak above the
// program's own is reported: VmHWM reset through /proc/self/clear_refs just before it, against
// VmRSS then. Also the output's size and its time. One output a run, so that each peak is its
// own.
//
//   catena_export_memory [PASSES] [svg|png|pdf|print] [FOLDER]
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/measured_plot.h"
#include "bench/process_status.h"
#include "plot/plot_layout.h"
#include "shell/qt/adapter/form_fonts.h"
#include "shell/qt/adapter/form_window.h"
#include "shell/qt/adapter/qt_runtime.h"
#include "shell/qt/drawing/drawing_export.h"
#include "shell/qt/extras/print_drawing.h"

namespace {

using catena::bench::NoNavigation;
using catena::bench::StatusKilobytes;

// VmHWM from here on.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::atoi(argv[1]) : 10'000;
    const std::string format = argc > 2 ? argv[2] : "svg";
    const QString folder = argc > 3 ? QString(argv[3]) : QDir::tempPath();
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    catena::InstallFormFonts();
    NoNavigation navigator;
    catena::FormWindow window(catena::kForm4Layout);
    catena::QtRuntime runtime(window, navigator);
    window.resize(707, 452);
    window.show();
    QCoreApplication::processEvents();

    // The activation draws the first pass.
    catena::bench::MeasuredPlot measured(runtime);
    const long long after_activation = StatusKilobytes("VmRSS");
    for (int i = 1; i < passes; ++i) {
        measured.Pass();
        QCoreApplication::processEvents();
    }
    const long long after_passes = StatusKilobytes("VmRSS");
    const catena::DrawingModel& model = measured.plot.Drawing();
    std::printf(
        "%zu passes: VmRSS %lld kB after the activation, %lld kB after the passes, "
        "growth %lld kB; the model %zu bytes (%zu bytes an entry)\n",
        model.PassCount(), after_activation, after_passes, after_passes - after_activation,
        model.Capacity() * sizeof(catena::DrawingEntry), sizeof(catena::DrawingEntry));

    const QString path = QDir(folder).filePath("catena-export-memory." +
                                               QString(format == "print" ? "pdf" : format.c_str()));
    ResetPeak();
    const long long base = StatusKilobytes("VmRSS");
    QElapsedTimer timer;
    timer.start();
    const catena::DrawingView view = window.Surface().View(model.Entries());
    std::optional<QString> failure;
    if (format == "svg") {
        failure = catena::SaveSvg(view, path);
    } else if (format == "png") {
        failure = catena::SavePng(view, 1, path);
    } else if (format == "print") {
        // As "Stampa…" prints to a file: Qt's PDF writer at the resolution of a printer of high
        // resolution.
        QPdfWriter printer(path);
        printer.setResolution(1200);
        catena::SetUpPrintedPage(printer, view);
        if (!catena::PaintDrawingPages(printer, view, measured.plot.Summaries())) {
            failure = "the pages could not be painted";
        }
    } else {
        failure = catena::SavePdf(view, path);
    }
    const long long milliseconds = timer.elapsed();
    const long long peak = StatusKilobytes("VmHWM");
    std::printf("%s: peak %lld kB above the program's %lld kB, %lld ms, %lld bytes%s\n",
                format.c_str(), peak - base, base, milliseconds,
                static_cast<long long>(QFileInfo(path).size()),
                failure ? (" FAILED: " + failure->toStdString()).c_str() : "");
    QFile::remove(path);
    return failure ? 1 : 0;
}
