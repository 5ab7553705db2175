// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory over many passes: the plot window on screen, as in the running program, draws and
// shows 10,000 passes; the heap in use and the resident size are reported before and after.
// Each pass draws into the same retained picture, so nothing should grow but the drawing's model
// (its activations and the inputs of its passes), which the exports are drawn anew from, and the
// list of the passes since the drawing was last cleared, which the legend shows: their own sizes
// are reported and set apart.
//
// Qt's painting threads come and go and leave the heap some tens of kilobytes up or down, so
// growth is judged against what a leak would cost: one block left behind by every pass is at
// least 32 bytes (glibc's smallest chunk), 320,000 bytes over 10,000 passes. Exits with 1 when
// the heap, apart from the model and the list, grew by that much.
//
// Then the window is made 8000 x 8000 pixels and 1920 x 1080 again: once the resize has
// settled, the picture and the heap must be back where they were.
#include <malloc.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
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

namespace {

using catena::bench::NoNavigation;
using catena::bench::StatusKilobytes;

constexpr int kWarmUpPasses = 1000;  // first-use caches of fonts, painters and the picture
constexpr int kPasses = 10'000;
constexpr int kReportEvery = 1'000;  // a leak grows steadily, a cache filling up once
constexpr long long kSmallestBlock = 32;

// Small blocks and the large ones that glibc maps on their own, as a picture is.
long long HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    catena::InstallFormFonts();

    NoNavigation navigator;
    catena::FormWindow window(catena::kForm4Layout);
    catena::QtRuntime runtime(window, navigator);
    window.resize(1920, 1080);
    window.show();
    QCoreApplication::processEvents();

    catena::bench::MeasuredPlot measured(runtime);

    // The event loop then repaints what the pass drew, as after a click.
    auto pass = [&] {
        measured.Pass();
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < kWarmUpPasses; ++i) {
        pass();
    }
    const catena::DrawingModel& model = measured.plot.Drawing();
    const auto record_bytes = [&] {
        return static_cast<long long>(model.Capacity() * sizeof(catena::DrawingEntry));
    };
    std::printf("model after %d passes: %zu passes in %lld bytes, %zu bytes an entry\n",
                kWarmUpPasses, model.PassCount(), record_bytes(), sizeof(catena::DrawingEntry));

    const auto& summaries = measured.plot.Summaries();
    const auto summary_bytes = [&] {
        return static_cast<long long>(summaries.capacity() * sizeof(summaries.front()));
    };
    std::printf("legend after %d passes: %zu passes in %lld bytes, %zu bytes a pass\n",
                kWarmUpPasses, summaries.size(), summary_bytes(), sizeof(summaries.front()));

    const long long heap_before = HeapInUse();
    const long long record_before = record_bytes();
    const long long summaries_before = summary_bytes();
    const long long rss_before = StatusKilobytes("VmRSS");
    for (int i = 1; i <= kPasses; ++i) {
        pass();
        if (i % kReportEvery == 0) {
            std::printf("after %5d passes: heap in use %lld bytes, model %lld bytes\n", i,
                        HeapInUse(), record_bytes());
        }
    }
    const long long heap_after = HeapInUse();
    const long long record_growth = record_bytes() - record_before;
    const long long summaries_growth = summary_bytes() - summaries_before;
    const long long rest = heap_after - heap_before - record_growth - summaries_growth;
    const long long rss_after = StatusKilobytes("VmRSS");

    std::printf("passes measured: %d (after %d to warm up)\n", kPasses, kWarmUpPasses);
    std::printf(
        "heap in use: %lld bytes before, %lld after, growth %lld, of which the model "
        "%lld, the legend's passes %lld, the rest %lld\n",
        heap_before, heap_after, heap_after - heap_before, record_growth, summaries_growth, rest);
    std::printf("VmRSS: %lld kB before, %lld kB after, growth %lld kB\n", rss_before, rss_after,
                rss_after - rss_before);
    const bool grew = rest >= kSmallestBlock * kPasses;
    std::printf("%s\n", grew ? "GROWTH: the heap grew by a block or more per pass"
                             : "no growth apart from the model and the legend's passes: less "
                               "than one block per pass");

    // A large resize and back, then time for the resize to settle.
    const long long heap_before_resize = HeapInUse();
    window.resize(8000, 8000);
    QCoreApplication::processEvents();
    const long long heap_resized = HeapInUse();
    window.resize(1920, 1080);
    QCoreApplication::processEvents();
    QDeadlineTimer settled(2 * catena::DrawingSurface::kResizeSettleMilliseconds);
    while (!settled.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const long long heap_after_resize = HeapInUse();
    std::printf(
        "resize to 8000 x 8000 and back: heap %lld bytes before, %lld at 8000 x 8000, "
        "%lld after, kept %lld; picture %lld bytes\n",
        heap_before_resize, heap_resized, heap_after_resize, heap_after_resize - heap_before_resize,
        static_cast<long long>(window.Surface().Picture().sizeInBytes()));
    const bool kept = heap_after_resize - heap_before_resize >= kSmallestBlock * kPasses;
    std::printf("%s\n", kept ? "KEPT: the heap did not return after the resize"
                             : "returned: the heap is back after the resize");
    return grew || kept ? 1 : 0;
}
