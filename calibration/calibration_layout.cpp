// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calibration/calibration_layout.h"

#include <array>

#include "shell/runtime.h"

namespace catena {
namespace {

using K = ControlKind;
using namespace form2;

constexpr Colour kLightOrange{255, 192, 128};

constexpr std::array kControls{
    ControlSpec{K::Label,
                Label1,
                "Per calibrare l' impostazione corretta della risoluzione dello SCHERMO",
                360,
                240,
                9135,
                495,
                5,
                {},
                HScroll1,
                FontSpec{"MS Sans Serif", 13.5, false},
                kRed},
    // Tab index 0: the scroll bar holds the focus, so the arrow keys move it at once.
    ControlSpec{.kind = K::HScrollBar,
                .name = HScroll1,
                .caption = {},
                .left = 480,
                .top = 1080,
                .width = 5895,
                .height = 255,
                .tab_index = 0,
                .min = 1,
                .max = 30,
                .value = 1},
    // A button that only carries the instruction: pressing it does nothing.
    ControlSpec{K::CommandButton,
                Command2,
                "KLICCARE  sulla barra di scorrimento fino a che la figura  risulti una "
                "CIRCONFERENZA",
                360,
                1560,
                6255,
                735,
                3,
                {},
                {},
                {},
                {},
                kLightOrange},
    // Shows Incr; the user may edit it, but nothing reads it. No label stands beside it. Its
    // design text happens to be its name; the first activation replaces it.
    ControlSpec{.kind = K::TextBox,
                .name = Text1,
                .caption = "Text1",
                .left = 360,
                .top = 2880,
                .width = 735,
                .height = 375,
                .tab_index = 1,
                .accessible_name = "Fattore di calibrazione"},
    ControlSpec{K::CommandButton,
                Command1,
                "OK - continua",
                3120,
                2880,
                1575,
                615,
                2,
                {},
                {},
                {},
                {},
                {},
                SystemColour::HighlightedText},
    ControlSpec{K::CommandButton, Command3, "ESCI", 360, 4080, 1695, 615, 4},
};

}  // namespace

const FormLayout kForm2Layout{
    .name = FormName(FormId::Form2),
    .caption = "Form2",
    .client_width = 9855,
    .client_height = 6840,
    .maximised = true,
    .controls = kControls,
    .accessible_name = "Calibrazione dello schermo",
};

}  // namespace catena
