// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entry/segment_entry_window.h"

#include <array>
#include <string>
#include <string_view>

#include "entry/segment_entry_layout.h"
#include "shell/values.h"

namespace catena {

SegmentEntryWindow::SegmentEntryWindow(Runtime& runtime) : runtime_(runtime) {}

// The handlers capture this, so the window must stay alive and at the same address for as long as
// they can be called. With no change handlers, typing in a field does nothing until "AVANTI" reads
// it.
FormEvents SegmentEntryWindow::Events() {
    return FormEvents{
        .activate = [this] { Form_Activate(); },
        .clicks =
            {
                {form3::Command1, [this] { Command1_Click(); }},
                {form3::Command2, [this] { Command2_Click(); }},
            },
        .changes = {},
    };
}

// Repainting at each activation clears the red that ReadField leaves on a rejected field; a later
// accepted reading does not clear it.
void SegmentEntryWindow::Form_Activate() {
    for (std::string_view field : kSegmentFields) {
        runtime_.SetBackColor(field, kWhite);
    }
    // The defaults are written once; later visits show what the user left in the fields.
    if (Contr != 1) {
        // Set before the texts are written, so a further activation during the writing would not
        // start it again.
        Contr = 1;
        for (std::string_view field : kSegmentFields) {
            runtime_.SetText(field, DefaultText(field));
        }
    }
}

void SegmentEntryWindow::Command1_Click() {
    runtime_.End();
}

// Values read before a rejection stay stored. With "abc" in Text3, OA and BOA are new, AB becomes
// the empty text, BAB, BC and BBC keep what they held, and Form4 is not shown.
void SegmentEntryWindow::Command2_Click() {
    using Reader = void (SegmentEntryWindow::*)();
    struct Step {
        Reader read;
        SegmentValue SegmentRecord::*value;
    };
    // Each reader must be paired with the member it stores into: the readers return nothing, so
    // the loop learns of a rejection only by looking at that member.
    static constexpr std::array<Step, 6> kSteps{{
        {&SegmentEntryWindow::LeggiText1, &SegmentRecord::OA},
        {&SegmentEntryWindow::LeggiText2, &SegmentRecord::BOA},
        {&SegmentEntryWindow::LeggiText3, &SegmentRecord::AB},
        {&SegmentEntryWindow::LeggiText4, &SegmentRecord::BAB},
        {&SegmentEntryWindow::LeggiText5, &SegmentRecord::BC},
        {&SegmentEntryWindow::LeggiText6, &SegmentRecord::BBC},
    }};
    // The first rejected field ends the press: the later fields are neither read nor changed.
    for (const Step& step : kSteps) {
        (this->*step.read)();
        if ((segments.*step.value).IsEmptyText()) {
            return;
        }
    }
    // Reached only when all six values are numbers, so HasEmptyText is false for the record at
    // this point.
    runtime_.Show(FormId::Form4);
}

SegmentValue SegmentEntryWindow::ReadField(std::string_view control, std::string_view message) {
    const std::string text = runtime_.Text(control);
    if (IsNumeric(text)) {
        return SegmentValue::Number(TextToDouble(text));
    }
    // The field is emptied and painted only once the user has closed the message.
    runtime_.MsgBox(message);
    runtime_.SetText(control, "");
    runtime_.SetBackColor(control, kRed);
    // The empty text replaces any number from an earlier press. AsNumber would give 0 for it, so a
    // rejection can be told from a typed 0 only through IsEmptyText.
    return SegmentValue::EmptyText();
}

void SegmentEntryWindow::LeggiText1() {
    segments.OA = ReadField(form3::Text1, "OA non è un numero");
}

void SegmentEntryWindow::LeggiText2() {
    segments.BOA = ReadField(form3::Text2, "BOA non è un numero");
}

void SegmentEntryWindow::LeggiText3() {
    segments.AB = ReadField(form3::Text3, "AB non è un numero");
}

void SegmentEntryWindow::LeggiText4() {
    segments.BAB = ReadField(form3::Text4, "BAB non è un numero");
}

void SegmentEntryWindow::LeggiText5() {
    segments.BC = ReadField(form3::Text5, "BC non è un numero");
}

void SegmentEntryWindow::LeggiText6() {
    segments.BBC = ReadField(form3::Text6, "BBC non è un numero");
}

}  // namespace catena
