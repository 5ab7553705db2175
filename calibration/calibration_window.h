// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form2, the calibration window: the scroll bar sets the aspect factor Incr, the ratio of the
// vertical to the horizontal user units, until the test figure shows as a true circle.
#pragma once

#include "shell/form_events.h"
#include "shell/runtime.h"

namespace catena {

class CalibrationWindow {
  public:
    explicit CalibrationWindow(Runtime& runtime);

    // The handlers by control, for the runtime to dispatch. The orange banner, Command2, and
    // Text1 have none: pressing or editing them does nothing.
    FormEvents Events();

    void Form_Activate();
    void HScroll1_Change();
    void Command1_Click();  // "OK - continua"
    void Command3_Click();  // "ESCI"

    // The user scale from Incr, the two axes and the test circle.
    void COORDINATE();
    // The test circle: 3600 points around (CX, CY).
    void TRACCIA();

    double Incr = 0;  // aspect factor; the plot window reads it at each of its activations
    float P1 = 0;
    float CX = 0;  // centre of the test circle, where the axes cross
    float CY = 0;
    double XR = 0;  // offset of the current circle point from the centre
    double YR = 0;

  private:
    void ShowIncr();

    Runtime& runtime_;
};

}  // namespace catena
