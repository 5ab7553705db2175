// One curve pass of the plot window, "TRACCIA LE CURVE" with the default segment record and an
// aspect factor of 0.75, against the recording adapter and against an adapter that does
// nothing; and the bare arithmetic of its 181 steps as the floor.
#include <benchmark/benchmark.h>

#include "bench/bare_sweep.h"
#include "bench/measured_plot.h"
#include "bench/null_runtime.h"
#include "plot/plot_layout.h"
#include "shell/recording_runtime.h"
#include "shell/values.h"

namespace catena::bench {
namespace {

void PassOnRecordingRuntime(benchmark::State& state) {
    RecordingRuntime runtime{kForm4Layout};
    MeasuredPlot measured(runtime);
    for (auto _ : state) {
        runtime.calls.clear();
        measured.Pass();
        benchmark::DoNotOptimize(runtime.calls.data());
    }
    state.counters["calls"] = static_cast<double>(runtime.calls.size());
}
BENCHMARK(PassOnRecordingRuntime)->Unit(benchmark::kMicrosecond);

void PassOnNullRuntime(benchmark::State& state) {
    NullRuntime runtime;
    MeasuredPlot measured(runtime);
    for (auto _ : state) {
        measured.Pass();
        benchmark::DoNotOptimize(measured.Miocolor);
    }
}
BENCHMARK(PassOnNullRuntime)->Unit(benchmark::kMicrosecond);

void BareArithmetic(benchmark::State& state) {
    BareChain chain{86, 55, 112, -27, 75, 190, kP1, 310, 225};
    for (auto _ : state) {
        // The inputs are opaque to the compiler, so the sweep cannot be folded away.
        benchmark::DoNotOptimize(chain);
        benchmark::DoNotOptimize(BareSweep(chain));
    }
}
BENCHMARK(BareArithmetic)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace catena::bench

BENCHMARK_MAIN();
