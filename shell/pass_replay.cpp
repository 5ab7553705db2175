// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pass_replay.h"

#include "construction/curve_pass.h"
#include "plot/plot_axes.h"

namespace catena {
namespace {

// The last pass among the entries; the end when there is none.
std::span<const DrawingEntry>::iterator LastPass(std::span<const DrawingEntry> entries) {
    for (auto it = entries.end(); it != entries.begin();) {
        --it;
        if (std::holds_alternative<PassInputs>(*it)) {
            return it;
        }
    }
    return entries.end();
}

// Where the pass starts from: the origin of the activation before it, as the replay of a
// drawing finds it.
PassOrigin OriginBefore(std::span<const DrawingEntry> entries) {
    for (auto it = entries.end(); it != entries.begin();) {
        --it;
        if (const auto* activation = std::get_if<ActivationEntry>(&*it)) {
            RecordingRuntime scale;
            return DrawPlotAxes(scale, activation->Incr);
        }
    }
    return {};
}

// The window of the pass made anew: its fields as the pass read them, its line mode as the
// button asked; each reading of the fields begins a step.
class StepCutter final : public PassHost {
  public:
    StepCutter(const PassInputs& inputs, const RecordingRuntime& calls,
               std::vector<std::size_t>& starts)
        : inputs_(inputs), calls_(calls), starts_(starts) {}
    PassFields ReadFields() override {
        starts_.push_back(calls_.calls.size());
        return inputs_.fields;
    }
    LineMode CurrentLineMode() override { return inputs_.line_mode; }

  private:
    const PassInputs& inputs_;
    const RecordingRuntime& calls_;
    std::vector<std::size_t>& starts_;
};

void Redo(const RecordedCall& call, Runtime& runtime) {
    using Kind = RecordedCall::Kind;
    switch (call.kind) {
        case Kind::Width:
            runtime.SetDrawWidth(call.width);
            break;
        case Kind::PSet:
            runtime.PSet(call.x1, call.y1, call.colour);
            break;
        case Kind::Line:
            runtime.Line(call.x1, call.y1, call.x2, call.y2, call.colour);
            break;
        default:
            // A pass only draws and reports; its messages are answered at once.
            break;
    }
}

}  // namespace

bool HasPassToReplay(std::span<const DrawingEntry> entries) {
    return LastPass(entries) != entries.end();
}

PassReplay::PassReplay(std::span<const DrawingEntry> entries, Runtime& runtime)
    : pass_(std::make_unique<PassRecord>()) {
    const auto last = LastPass(entries);
    const std::span<const DrawingEntry> before(entries.begin(), last);
    after_pass_ = std::span<const DrawingEntry>(last + 1, entries.end());
    ReplayDrawing(before, runtime);
    const PassInputs& inputs = std::get<PassInputs>(*last);
    StepCutter cutter(inputs, calls_, step_starts_);
    std::int16_t Miocolor = inputs.Miocolor;
    CALCOLA(calls_, cutter, OriginBefore(before), inputs.segments, Miocolor, *pass_);
}

void PassReplay::DrawStep(std::size_t step, Runtime& runtime) const {
    const std::size_t end =
        step + 1 < step_starts_.size() ? step_starts_[step + 1] : calls_.calls.size();
    for (std::size_t i = step_starts_[step]; i < end; ++i) {
        Redo(calls_.calls[i], runtime);
    }
    // What the window drew after the pass, an activation without a pass of its own, belongs to
    // the last frame.
    if (step + 1 == step_starts_.size()) {
        ReplayDrawing(after_pass_, runtime);
    }
}

}  // namespace catena
