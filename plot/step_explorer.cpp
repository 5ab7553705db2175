// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/step_explorer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace catena {

// Keeps which step of the plot window's last pass is shown and whether it plays, and calls
// changed_ when that state moves. Moves by hand go through Choose, which holds the index in range
// and stays silent when nothing changes; Advance relies on its caller for the pace. Switching off
// leaves step_ alone, so TurnOn has to fit it to the pass it finds.
StepExplorer::StepExplorer(PlotWindow& plot, std::function<void()> changed)
    : plot_(plot), changed_(std::move(changed)) {
    plot_.AddObserver(*this);
}

StepExplorer::~StepExplorer() {
    plot_.RemoveObserver(*this);
}

bool StepExplorer::Available() const {
    return !pass_running_ && Pass().step_count > 0;
}

void StepExplorer::TurnOn() {
    if (on_ || !Available()) {
        return;
    }
    on_ = true;
    // The pass may be shorter than the one step_ was chosen in: index 9 becomes 4 in a pass of 5
    // steps.
    step_ = std::min(step_, LastStep());
    Changed();
}

void StepExplorer::TurnOff() {
    if (!on_) {
        return;
    }
    on_ = false;
    playing_ = false;
    Changed();
}

void StepExplorer::Toggle() {
    if (on_) {
        TurnOff();
    } else {
        TurnOn();
    }
}

void StepExplorer::Choose(int step) {
    if (!on_) {
        return;
    }
    // std::clamp needs an upper bound of at least 0; TurnOn saw to that by refusing a pass without
    // steps.
    step = std::clamp(step, 0, LastStep());
    if (step != step_) {
        step_ = step;
        Changed();
    }
}

void StepExplorer::MoveBy(int steps) {
    Choose(step_ + steps);
}

void StepExplorer::First() {
    Choose(0);
}

void StepExplorer::Last() {
    Choose(LastStep());
}

bool StepExplorer::ChooseNearestT(double x, double y, PixelsPerUnit scale, double within) {
    if (!on_) {
        return false;
    }
    const PassRecord& pass = Pass();
    std::optional<int> nearest;
    // Starting from the limit lets one test check both reach and nearness; with <=, the later step
    // wins a tie.
    double nearest_distance = within;
    for (int i = 0; i < pass.step_count; ++i) {
        const StepRecord& step = pass.steps[static_cast<std::size_t>(i)];
        if (step.drawn < kStepPointCount) {
            continue;
        }
        // Where the pass drew T, in user coordinates as it passed them to the window.
        const auto tx = static_cast<float>(pass.origin.CX + step.points.T.x);
        const auto ty = static_cast<float>(pass.origin.CY - step.points.T.y);
        const double distance = std::hypot((tx - x) * scale.x, (ty - y) * scale.y);
        if (distance <= nearest_distance) {
            nearest = i;
            nearest_distance = distance;
        }
    }
    if (!nearest) {
        return false;
    }
    Choose(*nearest);
    return true;
}

void StepExplorer::PlayOrPause() {
    if (!on_) {
        return;
    }
    playing_ = !playing_;
    if (playing_ && step_ == LastStep()) {
        step_ = 0;
    }
    Changed();
}

void StepExplorer::Advance() {
    if (!playing_) {
        return;
    }
    // With LastStep() at 4, the call made at step 3 clears playing_ and moves to step 4, so a
    // single Changed() reports both.
    if (step_ + 1 >= LastStep()) {
        playing_ = false;
    }
    step_ = std::min(step_ + 1, LastStep());
    Changed();
}

void StepExplorer::PassStarted() {
    pass_running_ = true;
    on_ = false;
    playing_ = false;
    Changed();
}

void StepExplorer::PassEnded() {
    pass_running_ = false;
    Changed();
}

void StepExplorer::DrawingCleared() {
    on_ = false;
    playing_ = false;
    Changed();
}

}  // namespace catena
