// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva l'animazione…" of the default pass at the plot window's designed size (707 x 452): the
// whole save, frames drawn and written as GIF, beside the same frames drawn and turned into
// palette indices without encoding, in turns in one run; the file's size as a counter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/qt/drawing/pass_animation.h"
#include "shell/recording_runtime.h"

namespace catena::bench {
namespace {

const QSize kDesignedSize(707, 452);

// The drawing of the program's first activation: the axes and the default pass.
DrawingModel DefaultDrawing() {
    RecordingRuntime runtime(kForm4Layout);
    const double Incr = 0.75;
    const SegmentRecord segments = DefaultSegments();
    std::int16_t Miocolor = 0;
    PlotWindow window(runtime, Incr, segments, Miocolor);
    window.Form_Activate();
    return window.Drawing();
}

PassAnimationSource Source(const DrawingModel& drawing) {
    return {drawing.Entries(), kDesignedSize, Qt::black, Qt::white};
}

void BM_FramesWithoutEncoding(benchmark::State& state) {
    const DrawingModel drawing = DefaultDrawing();
    for (auto _ : state) {
        PassAnimationFrames frames(Source(drawing));
        for (int i = 0; i < frames.Count(); ++i) {
            benchmark::DoNotOptimize(frames.Next().data());
        }
    }
}

void BM_SaveAnimation(benchmark::State& state) {
    const DrawingModel drawing = DefaultDrawing();
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("catena-bench-" + std::to_string(getpid()) + ".gif"))
                                 .string();
    for (auto _ : state) {
        if (SavePassAnimation(Source(drawing), path)) {
            state.SkipWithError("the animation could not be written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::remove(path.c_str());
}

BENCHMARK(BM_FramesWithoutEncoding)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveAnimation)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace catena::bench

int main(int argc, char** argv) {
    // The figure's labels need fonts, which need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
