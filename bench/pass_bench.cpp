// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One curve pass of the plot window, "TRACCIA LE CURVE" with the default segment record and an
// aspect factor of 0.75, against the recording adapter and against an adapter that does
// nothing, with the fields as designed, as typed, and as typed with 100,000 characters each;
// and the floor under them: the 181 steps of the pass's own step function, with the seven
// fields read once by std::from_chars.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "construction/curve_step.h"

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

// The same with the texts typed again before every pass, so that each pass reads them afresh.
void PassAfterTyping(benchmark::State& state, FieldTexts (*make_texts)()) {
    NullRuntime runtime{kForm4Layout};
    MeasuredPlot measured(runtime);
    const FieldTexts texts = make_texts();
    for (auto _ : state) {
        state.PauseTiming();
        Type(runtime, texts);
        state.ResumeTiming();
        measured.Pass();
        benchmark::DoNotOptimize(measured.Miocolor);
    }
}
BENCHMARK_CAPTURE(PassAfterTyping, typed, TypedTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PassAfterTyping, typed_long, LongTexts)->Unit(benchmark::kMicrosecond);

// A field's text read as the bare minimum does: a comma made a point, then std::from_chars.
double BareReading(std::string_view text) {
    std::array<char, 32> buffer{};
    const std::size_t size = std::min(text.size(), buffer.size());
    std::replace_copy(text.begin(), text.begin() + static_cast<long>(size), buffer.begin(), ',',
                      '.');
    double value = 0;
    std::from_chars(buffer.data(), buffer.data() + size, value);
    return value;
}

// The 181 steps of a pass with the same inputs: the seven fields read once, as the pass keeps
// its readings while the texts do not change, then the step function at every step and the user
// coordinates of every point found inside, summed so that nothing of the work can be left out.
double Floor(const FieldTexts& texts, const PassChain& chain, const PassOrigin& origin) {
    std::array<double, 7> values{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        values[i] = BareReading(texts[i]);
    }
    // The layout's order of the fields is the order in which the pass reads them.
    const PassFields fields{values[0], values[1], values[2], values[3],
                            values[4], values[5], values[6]};
    double sum = 0;
    for (double sweep_angle = 0; sweep_angle <= 90; sweep_angle += 0.5) {
        const StepPoints step =
            CurveStep(sweep_angle, SweepFactor(origin.P1, sweep_angle), chain, fields, origin);
        for (int k = 0; k < step.inside; ++k) {
            const ModelPoint& p = step.Point(static_cast<StepPoint>(k));
            sum += static_cast<float>(origin.CX + p.x) + static_cast<float>(origin.CY - p.y);
        }
    }
    return sum;
}

void FloorOfThePass(benchmark::State& state, FieldTexts (*make_texts)()) {
    NullRuntime runtime{kForm4Layout};
    const MeasuredPlot measured(runtime);
    const FieldTexts texts = make_texts();
    const PassChain chain = ChainFromRecord(measured.segments, kP1);
    PassOrigin origin{.P1 = kP1, .CX = measured.plot.CX, .CY = measured.plot.CY};
    for (auto _ : state) {
        // The inputs are opaque to the compiler, so the sweep cannot be folded away.
        benchmark::DoNotOptimize(origin);
        benchmark::DoNotOptimize(Floor(texts, chain, origin));
    }
}
BENCHMARK_CAPTURE(FloorOfThePass, designed, DesignedTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FloorOfThePass, typed, TypedTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace catena::bench

BENCHMARK_MAIN();
