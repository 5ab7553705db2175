// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/pass_summary.h"

namespace catena {
namespace {

// T is drawn one colour above A, B and C.
std::int16_t CurveColour(std::int16_t colour_index) {
    return static_cast<std::int16_t>(colour_index + 1);
}

// The colour of the longest run of steps that drew something. A pass changes colour only where
// the palette wraps, so a colour never comes back within it and its longest run is the colour
// of most of its steps; where two runs are as long, the earlier one. A pass that drew nothing
// keeps the colour of its first step.
std::int16_t MostDrawnColour(const PassRecord& record, std::int16_t first) {
    std::int16_t most = first;
    std::int16_t current = first;
    int most_steps = 0;
    int current_steps = 0;
    for (const StepRecord& step : record.Steps()) {
        if (step.drawn == 0) {
            continue;
        }
        if (step.colour_index != current) {
            current = step.colour_index;
            current_steps = 0;
        }
        if (++current_steps > most_steps) {
            most = current;
            most_steps = current_steps;
        }
    }
    return most;
}

}  // namespace

PassSummary SummarizePass(const PassInputs& inputs, const PassRecord& record) {
    const std::int16_t first = record.step_count > 0 ? record.steps[0].colour_index : 0;
    const std::int16_t most = MostDrawnColour(record, first);
    int outside = 0;
    for (const StepRecord& step : record.Steps()) {
        outside += step.points.outside.has_value();
    }
    return PassSummary{.inputs = inputs,
                       .colour_index = most,
                       .curve_colour_index = CurveColour(most),
                       .first_colour_index = first,
                       .first_curve_colour_index = CurveColour(first),
                       .ended_early = record.EndedEarly(),
                       .steps_outside = outside};
}

}  // namespace catena
