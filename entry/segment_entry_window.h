// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form3, the segment entry window: the six segment values with their defaults, the readers
// that test each field, the gate to the plot window, and the colour index of the curve passes.
#pragma once

#include <cstdint>
#include <string_view>

#include "construction/segment_record.h"
#include "shell/form_events.h"
#include "shell/runtime.h"

namespace catena {

class SegmentEntryWindow {
  public:
    explicit SegmentEntryWindow(Runtime& runtime);

    // The handlers by control, for the runtime to dispatch.
    FormEvents Events();

    void Form_Activate();
    void Command1_Click();  // "ESCI"
    void Command2_Click();  // "AVANTI"

    // Each reads one field into its segment value; a field that is not a number is reported,
    // emptied and painted red, and its value becomes the empty text.
    void LeggiText1();
    void LeggiText2();
    void LeggiText3();
    void LeggiText4();
    void LeggiText5();
    void LeggiText6();

    SegmentRecord segments;     // OA, BOA, AB, BAB, BC, BBC
    std::int16_t Miocolor = 0;  // changed only by the curve pass
    int Contr = 0;              // 1 once the fields have received their defaults

  private:
    SegmentValue ReadField(std::string_view control, std::string_view message);

    Runtime& runtime_;
};

}  // namespace catena
