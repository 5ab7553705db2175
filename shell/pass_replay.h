// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The last pass of a drawing made anew step by step, for every adapter's animation: the drawing
// as it was before the pass is drawn first, then the pass's calls, recorded and cut into steps,
// are drawn a step at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "construction/pass_record.h"
#include "plot/drawing_model.h"
#include "shell/recording_runtime.h"
#include "shell/runtime.h"

namespace catena {

// How long the animation's last frame stays before it starts again.
inline constexpr int kLastFrameHoldMilliseconds = 2000;

// True when the entries hold a pass.
bool HasPassToReplay(std::span<const DrawingEntry> entries);

class PassReplay {
  public:
    // Draws the entries before their last pass into the runtime and makes the pass anew. The
    // entries must hold a pass and outlive the replay.
    PassReplay(std::span<const DrawingEntry> entries, Runtime& runtime);

    // The steps of the last pass.
    int Count() const { return pass_->step_count; }
    const PassRecord& Pass() const { return *pass_; }

    // Draws that step's calls into the runtime; with the last step, what the window drew after
    // the pass too.
    void DrawStep(std::size_t step, Runtime& runtime) const;

  private:
    std::unique_ptr<PassRecord> pass_;
    RecordingRuntime calls_;
    std::vector<std::size_t> step_starts_;  // each step's first call in calls_
    std::span<const DrawingEntry> after_pass_;
};

}  // namespace catena
