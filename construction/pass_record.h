// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the last curve pass computed and drew at each of its steps, kept so that the plot window
// can show it again: the step function's points and what the pass made of them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "construction/curve_step.h"

namespace catena {

enum class LineMode : std::uint8_t { None, FirstLevel, SecondLevel };

// A message box that ended the step, or the whole pass, after what the step drew.
enum class StepMessage : std::uint8_t { None, EndedStep, EndedPass };

struct StepRecord {
    double sweep_angle = 0;
    double t = 0;
    StepPoints points;
    int drawn = 0;  // how many of A, B, C, L1, L2, T, in that order, the step plotted
    LineMode lines = LineMode::None;  // the construction lines drawn at this step
    StepMessage message = StepMessage::None;
    std::int16_t colour_index = 0;  // of A, B and C in this step; T is one above
};

// The sweep angle runs from 0 to 90 degrees by 0.5.
inline constexpr int kSweepSteps = 181;

// A fixed 181 steps, so the record never allocates: 30,488 bytes with g++ and clang on x86-64.
struct PassRecord {
    PassOrigin origin;
    PassFields fields;   // as the readers of the first step left them
    int step_count = 0;  // 181, or fewer when a message ended the pass
    std::array<StepRecord, kSweepSteps> steps{};

    std::span<const StepRecord> Steps() const {
        return {steps.data(), static_cast<std::size_t>(step_count)};
    }
    bool EndedEarly() const {
        return step_count > 0 && steps[step_count - 1].message == StepMessage::EndedPass;
    }
};

static_assert(sizeof(PassRecord) <= 32 * 1024, "the last pass is kept in a bounded record");

}  // namespace catena
