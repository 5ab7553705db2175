#include "entry/segment_entry_window.h"

#include <array>
#include <string>
#include <string_view>

#include "shell/values.h"

namespace catena {

namespace {

struct DefaultText {
    std::string_view control;
    std::string_view text;
};

// Text1 to Text6, in the order in which they are filled.
constexpr std::array<DefaultText, 6> kDefaults{{
    {"Text1", "86"},
    {"Text2", "55"},
    {"Text3", "112"},
    {"Text4", "-27"},
    {"Text5", "75"},
    {"Text6", "190"},
}};

}  // namespace

SegmentEntryWindow::SegmentEntryWindow(Runtime& runtime) : runtime_(runtime) {}

FormEvents SegmentEntryWindow::Events() {
    return FormEvents{
        .activate = [this] { Form_Activate(); },
        .clicks =
            {
                {"Command1", [this] { Command1_Click(); }},
                {"Command2", [this] { Command2_Click(); }},
            },
        .changes = {},
    };
}

void SegmentEntryWindow::Form_Activate() {
    for (const DefaultText& field : kDefaults) {
        runtime_.SetBackColor(field.control, kWhite);
    }
    // The defaults are written once; later visits show what the user left in the fields.
    if (Contr != 1) {
        Contr = 1;
        for (const DefaultText& field : kDefaults) {
            runtime_.SetText(field.control, field.text);
        }
    }
}

void SegmentEntryWindow::Command1_Click() {
    runtime_.End();
}

void SegmentEntryWindow::Command2_Click() {
    using Reader = void (SegmentEntryWindow::*)();
    struct Step {
        Reader read;
        SegmentValue SegmentRecord::*value;
    };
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
    return SegmentValue::EmptyText();
}

void SegmentEntryWindow::LeggiText1() {
    segments.OA = ReadField("Text1", "OA non è un numero");
}

void SegmentEntryWindow::LeggiText2() {
    segments.BOA = ReadField("Text2", "BOA non è un numero");
}

void SegmentEntryWindow::LeggiText3() {
    segments.AB = ReadField("Text3", "AB non è un numero");
}

void SegmentEntryWindow::LeggiText4() {
    segments.BAB = ReadField("Text4", "BAB non è un numero");
}

void SegmentEntryWindow::LeggiText5() {
    segments.BC = ReadField("Text5", "BC non è un numero");
}

void SegmentEntryWindow::LeggiText6() {
    segments.BBC = ReadField("Text6", "BBC non è un numero");
}

}  // namespace catena
