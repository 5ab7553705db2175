/*
 * Plays the calibration form on a recording runtime, moving each horizontal scroll bar through its
 * whole range and pressing the button at each position, and collects the factor whenever that
 * press led to a recorded Show call.
 */
#include "tools/calibration_factors.h"

#include "calibration/calibration_layout.h"
#include "calibration/calibration_window.h"
#include "shell/recording_runtime.h"

namespace catena {

std::vector<double> AcceptedCalibrationFactors() {
    RecordingRuntime runtime(kForm2Layout);
    CalibrationWindow window(runtime);
    window.Form_Activate();
    std::vector<double> accepted;
    for (const ControlSpec& control : kForm2Layout.controls) {
        if (control.kind != ControlKind::HScrollBar) {
            continue;
        }
        for (int position = control.min; position <= control.max; ++position) {
            runtime.Scroll(control.name, position);
            window.HScroll1_Change();
            // Only calls made by the press below may count: a Show left over from an earlier
            // position would make a refused factor look accepted.
            runtime.calls.clear();
            // "OK - continua" shows the segment entry only for a factor it accepts.
            window.Command1_Click();
            if (!runtime.CallsOf(RecordedCall::Kind::Show).empty()) {
                accepted.push_back(window.Incr);
            }
        }
    }
    return accepted;
}

}  // namespace catena
