// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/title_card_layout.h"

#include <array>

#include "shell/runtime.h"

namespace catena {
namespace {

using K = ControlKind;

constexpr std::array kControls{
    ControlSpec{K::DocumentContainer, form1::OLE1, {}, 1410, 330, 7815, 5055, 0},
    ControlSpec{K::CommandButton, form1::Command1, "AVANTI", 3600, 5640, 2895, 855, 1},
};

constexpr std::array kProgramma{DocumentRun{"PROGRAMMA: "}};
constexpr std::array kAbbinato{
    DocumentRun{"ABBINATO AL PROGRAMMA "},
    DocumentRun{.text = "\u201cORBILINEA\u201d", .bold = true},
};

constexpr std::array kLines{
    DocumentLine{.indent = 601, .runs = kProgramma},
    DocumentLine{},
    DocumentLine{.indent = 0, .runs = kAbbinato},
};

}  // namespace

const FormLayout kForm1Layout{
    .name = FormName(FormId::Form1),
    .caption = "Form1",
    .client_width = 11670,
    .client_height = 7305,
    .maximised = false,
    .controls = kControls,
    .accessible_name = "Titolo",
};

// Half an inch of page shows above and left of the text, as on a page picture that starts at
// the sheet's corner.
const TitleDocument kTitleDocument{
    .font = FontSpec{"Courier New", 12, false},
    .page_margin = 720,
    .lines = kLines,
};

}  // namespace catena
