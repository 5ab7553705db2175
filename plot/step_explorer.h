// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer of the last pass: whether it is on, which step of the pass it shows, and whether
// it plays the steps in order. It follows the plot window's passes: a pass that starts and a
// cleared drawing turn it off, and it can be turned on only once a pass has run since the last
// clearing. It never starts a pass itself.
#pragma once

#include <functional>
#include <optional>

#include "construction/pass_record.h"
#include "plot/pass_observer.h"
#include "plot/plot_window.h"

namespace catena {

// Logical pixels that one user unit of the drawing spans, across and down.
struct PixelsPerUnit {
    double x = 1;
    double y = 1;
};

class StepExplorer final : public PassObserver {
  public:
    // changed runs after every change of what the explorer shows: on or off, availability, the
    // chosen step, playing or not.
    StepExplorer(PlotWindow& plot, std::function<void()> changed);
    ~StepExplorer() override;
    StepExplorer(const StepExplorer&) = delete;
    StepExplorer& operator=(const StepExplorer&) = delete;

    // A pass has run since the drawing was last cleared, and none is running.
    bool Available() const;
    bool On() const { return on_; }
    // Turning on shows the step chosen last, held within the last pass's steps.
    void TurnOn();
    void TurnOff();
    void Toggle();

    const PassRecord& Pass() const { return plot_.LastPass(); }
    // The index of the step shown, 0 for the first.
    int Step() const { return step_; }

    // Each of these does nothing while the explorer is off; the step stays within the pass.
    void MoveBy(int steps);
    void First();
    void Last();
    // The step whose point T, as the pass drew it, lies nearest to the user coordinates and
    // within that many logical pixels of them; false, and no change, when there is none.
    bool ChooseNearestT(double x, double y, PixelsPerUnit scale, double within);

    bool Playing() const { return playing_; }
    // Plays from the step shown, or from the first when the last is shown; pauses when playing.
    void PlayOrPause();
    // The next step while playing; playing stops at the last step.
    void Advance();

    void PassStarted() override;
    void PassEnded() override;
    void DrawingCleared() override;

  private:
    int LastStep() const { return Pass().step_count - 1; }
    void Choose(int step);
    void Changed() { changed_(); }

    PlotWindow& plot_;
    std::function<void()> changed_;
    bool on_ = false;
    bool playing_ = false;
    bool pass_running_ = false;
    int step_ = 0;
};

}  // namespace catena
