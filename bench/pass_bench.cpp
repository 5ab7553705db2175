// One curve pass of the plot window, "TRACCIA LE CURVE" with the default segment record and an
// aspect factor of 0.75, against the recording adapter and against an adapter that does
// nothing, with the fields as designed, as typed, and as typed with 100,000 characters each;
// and the bare arithmetic of its 181 steps as the floor.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "bench/bare_sweep.h"
#include "bench/measured_plot.h"
#include "bench/null_runtime.h"
#include "plot/plot_layout.h"
#include "shell/recording_runtime.h"
#include "shell/values.h"

namespace catena::bench {
namespace {

// A text for each of the plot window's seven fields, in the order of its layout.
using FieldTexts = std::array<std::string, 7>;

FieldTexts DesignedTexts() {
    FieldTexts texts;
    std::size_t i = 0;
    for (const ControlSpec& control : kForm4Layout.controls) {
        if (control.kind == ControlKind::TextBox) {
            texts.at(i++) = control.caption;
        }
    }
    return texts;
}

// t2 1,5 and AB starting at (12,5; -20): every point of the pass stays in the field.
FieldTexts TypedTexts() {
    return {"0", "1,5", "0", "12,5", "-20", "0", "0"};
}

// The same values, each written with 100,000 characters: zeros in front or many decimals.
FieldTexts LongTexts() {
    constexpr std::size_t kLength = 100'000;
    auto zeros_in_front = [](std::string_view sign, std::string_view number) {
        return std::string(sign) + std::string(kLength - sign.size() - number.size(), '0') +
               std::string(number);
    };
    auto many_decimals = [](std::string_view number) {
        return std::string(number) + std::string(kLength - number.size(), '0');
    };
    return {zeros_in_front("", "0"),    many_decimals("1,5"),      many_decimals("0,"),
            zeros_in_front("", "12,5"), zeros_in_front("-", "20"), many_decimals("0,0"),
            zeros_in_front("", "0")};
}

void Type(NullRuntime& runtime, const FieldTexts& texts) {
    std::size_t i = 0;
    for (const ControlSpec& control : kForm4Layout.controls) {
        if (control.kind == ControlKind::TextBox) {
            runtime.Type(control.name, texts.at(i++));
        }
    }
}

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

void PassOnNullRuntime(benchmark::State& state, FieldTexts (*texts)()) {
    NullRuntime runtime{kForm4Layout};
    MeasuredPlot measured(runtime);
    Type(runtime, texts());
    for (auto _ : state) {
        measured.Pass();
        benchmark::DoNotOptimize(measured.Miocolor);
    }
}
BENCHMARK_CAPTURE(PassOnNullRuntime, designed, DesignedTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PassOnNullRuntime, typed, TypedTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PassOnNullRuntime, typed_long, LongTexts)->Unit(benchmark::kMicrosecond);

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
