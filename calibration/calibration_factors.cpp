// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calibration/calibration_factors.h"

#include <algorithm>

#include "calibration/calibration_layout.h"
#include "calibration/calibration_window.h"
#include "shell/recording_runtime.h"

namespace catena {

// Runs the calibration window's own handlers on a recording runtime, activation first and then
// each scroll position, and collects the distinct values left in Incr.
std::vector<double> CalibrationFactors() {
    RecordingRuntime runtime(kForm2Layout);
    CalibrationWindow window(runtime);
    window.Form_Activate();
    std::vector<double> factors{window.Incr};
    for (const ControlSpec& control : kForm2Layout.controls) {
        if (control.kind != ControlKind::HScrollBar) {
            continue;
        }
        // Both ends count: positions 1 to 30 give 0.53 to 1.11, which with the activation's 0.51
        // makes 31 factors.
        for (int position = control.min; position <= control.max; ++position) {
            runtime.Scroll(control.name, position);
            window.HScroll1_Change();
            // Exact equality: factors that differ only by rounding would both stay.
            if (std::find(factors.begin(), factors.end(), window.Incr) == factors.end()) {
                factors.push_back(window.Incr);
            }
        }
    }
    return factors;
}

}  // namespace catena
