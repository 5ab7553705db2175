// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/drawing_model.h"

#include <cstdint>
#include <memory>

#include "construction/curve_pass.h"
#include "plot/plot_axes.h"
#include "shell/drawing_runtime.h"

namespace catena {
namespace {

// The window of a pass drawn anew: its fields read as the pass read them, its line mode as the
// button that started it asked.
class ReplayHost : public PassHost {
  public:
    explicit ReplayHost(const PassInputs& inputs) : inputs_(inputs) {}
    PassFields ReadFields() override { return inputs_.fields; }
    LineMode CurrentLineMode() override { return inputs_.line_mode; }

  private:
    const PassInputs& inputs_;
};

// Follows the scale and draws nothing.
class ScaleProbe final : public DrawingRuntime {
  public:
    using DrawingRuntime::DrawingRuntime;
    void PSet(float, float, std::optional<Colour>) override {}
    void Line(float, float, float, float, std::optional<Colour>) override {}
};

}  // namespace

void DrawingModel::Clear() {
    entries_.clear();
    pass_count_ = 0;
}

void DrawingModel::AddActivation(double Incr) {
    entries_.emplace_back(ActivationEntry{.Incr = Incr});
}

void DrawingModel::AddPass(const PassInputs& inputs) {
    entries_.emplace_back(inputs);
    ++pass_count_;
}

std::optional<PassOrigin> ReplayDrawing(std::span<const DrawingEntry> entries, Runtime& runtime,
                                        const ReplayedPass& replayed) {
    // One pass record for all the passes: 30 kB, however many there are.
    auto scratch = std::make_unique<PassRecord>();
    PassOrigin origin{};
    std::size_t passes = 0;
    for (const DrawingEntry& entry : entries) {
        if (const auto* activation = std::get_if<ActivationEntry>(&entry)) {
            origin = DrawPlotAxes(runtime, activation->Incr);
            continue;
        }
        const PassInputs& inputs = std::get<PassInputs>(entry);
        ReplayHost host(inputs);
        std::int16_t Miocolor = inputs.Miocolor;
        CALCOLA(runtime, host, origin, inputs.segments, Miocolor, *scratch);
        if (replayed && !replayed(inputs, *scratch, ++passes)) {
            return std::nullopt;
        }
    }
    return origin;
}

UserScale ScaleOfDrawing(std::span<const DrawingEntry> entries, double client_width,
                         double client_height) {
    ScaleProbe probe(client_width, client_height);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (const auto* activation = std::get_if<ActivationEntry>(&*entry)) {
            DrawPlotAxes(probe, activation->Incr);
            break;
        }
    }
    return probe.Scale();
}

}  // namespace catena
