// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entry/segment_entry_layout.h"

#include "shell/runtime.h"
#include "shell/values.h"

namespace catena {
namespace {

using K = ControlKind;
using namespace form3;

constexpr FontSpec kHeadingFont{"MS Sans Serif", 13.5, true};
constexpr FontSpec kLabelFont{"MS Sans Serif", 12};

// Three columns, one per segment: its length above, its angle below, each named by the label
// beside it. The fields' texts are the defaults of the segment record.
constexpr std::array kControls{
    ControlSpec{K::Label,
                Label1,
                "IMPOSTARE I VALORI DEI SEGMENTI",
                1800,
                1200,
                6135,
                375,
                8,
                {},
                {},
                kHeadingFont,
                kRed},
    ControlSpec{K::Label, Label2, "Valore  di OA", 360, 2040, 1575, 375, 7, {}, Text1, kLabelFont},
    ControlSpec{K::TextBox, Text1, "86", 2160, 2040, 735, 495, 0},
    ControlSpec{K::Label,
                Label3,
                "Angolo di OA con l'asse X",
                360,
                2880,
                1455,
                615,
                6,
                {},
                Text2,
                kLabelFont},
    ControlSpec{K::TextBox, Text2, "55", 2160, 3000, 735, 495, 1},
    ControlSpec{K::Label, Label4, "Valore di AB", 3120, 2040, 1455, 495, 5, {}, Text3, kLabelFont},
    ControlSpec{K::TextBox, Text3, "112", 4800, 2040, 735, 495, 2},
    ControlSpec{K::Label,
                Label5,
                "Angolo di AB con l'asse X",
                3120,
                3000,
                1455,
                615,
                9,
                {},
                Text4,
                kLabelFont},
    ControlSpec{K::TextBox, Text4, "-27", 4800, 3120, 735, 495, 10},
    ControlSpec{K::Label, Label6, "Valore di BC", 6120, 2040, 1695, 495, 11, {}, Text5, kLabelFont},
    ControlSpec{K::TextBox, Text5, "75", 8160, 2040, 615, 495, 13},
    ControlSpec{K::Label,
                Label7,
                "Angolo di BC  con l'asse X",
                6120,
                3000,
                1695,
                615,
                12,
                {},
                Text6,
                kLabelFont},
    ControlSpec{K::TextBox, Text6, "190", 8160, 3000, 615, 495, 14},
    ControlSpec{K::CommandButton, Command2, "AVANTI", 5160, 5640, 1935, 735, 3},
    ControlSpec{K::CommandButton, Command1, "ESCI", 1080, 5640, 1935, 735, 4},
};

}  // namespace

// The header's extern declaration gives this const object external linkage; without it, a const at
// namespace scope would stay private to this file. The captions of its text boxes serve twice, as
// displayed text and as the source of DefaultText, so editing one also changes what
// DefaultSegments returns.
const FormLayout kForm3Layout{
    .name = FormName(FormId::Form3),
    .caption = " ",
    .client_width = 10605,
    .client_height = 7245,
    .maximised = true,
    .controls = kControls,
    .accessible_name = "Valori dei segmenti",
};

// Looks the field up as a text box in the layout and hands back its caption as a view.
// Form_Activate writes the same text into the field, so the window and DefaultSegments cannot
// drift apart.
std::string_view DefaultText(std::string_view field) {
    return ControlOf(kForm3Layout, field, ControlKind::TextBox).caption;
}

// Parses the designed texts instead of repeating the numbers: "86" and "55" become OA = 86 at BOA
// = 55 degrees, "112" and "-27" become AB = 112 at BAB = -27 degrees.
SegmentRecord DefaultSegments() {
    const auto value = [](std::string_view field) {
        // The conversion is the one ReadField applies to typed text, but without its IsNumeric
        // test, so every designed text must itself be a number. The result is a Number in each
        // case, never unset or empty text.
        return SegmentValue::Number(TextToDouble(DefaultText(field)));
    };
    // Lengths and angles alternate from Text1 to Text6. The LeggiText readers repeat this pairing
    // of field and member, so a change here must be made there too.
    return SegmentRecord{
        .OA = value(Text1),
        .BOA = value(Text2),
        .AB = value(Text3),
        .BAB = value(Text4),
        .BC = value(Text5),
        .BBC = value(Text6),
    };
}

}  // namespace catena
