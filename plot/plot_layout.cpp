// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plot_layout.h"

#include <array>

#include "shell/runtime.h"

namespace catena {
namespace {

using K = ControlKind;
using namespace form4;

// Each label names the field beside it, its buddy.
constexpr std::array kControls{
    ControlSpec{K::Frame, Frame1, "Per  0  incremento nullo di ALFA", 240, 120, 2775, 2175, 4},
    ControlSpec{K::Label, Label1, "Incremento angolo  t1", 120, 480, 1695, 375, 6, Frame1, Text1},
    ControlSpec{K::TextBox, Text1, "0", 1920, 480, 495, 375, 5, Frame1},
    ControlSpec{K::Label, Label2, "Incremento angolo  t2", 120, 1080, 1695, 375, 7, Frame1, Text2},
    ControlSpec{K::TextBox, Text2, "0", 1920, 1080, 495, 375, 8, Frame1},
    ControlSpec{K::Label, Label6, "Incremento angolo t3", 120, 1680, 1575, 255, 16, Frame1, Text5},
    ControlSpec{K::TextBox, Text5, "0", 1920, 1680, 495, 375, 17, Frame1},
    ControlSpec{K::Frame, Frame2, "Punto di inizio di AB", 240, 2760, 1815, 1935, 9},
    ControlSpec{K::Label, Label3, "Asse  X", 120, 360, 1335, 375, 10, Frame2, Text3},
    ControlSpec{K::TextBox, Text3, "0", 1080, 240, 495, 375, 12, Frame2},
    ControlSpec{K::Label, Label4, "Asse Y", 120, 960, 1455, 495, 11, Frame2, Text4},
    ControlSpec{K::TextBox, Text4, "0", 1080, 840, 495, 375, 13, Frame2},
    ControlSpec{K::Label, Label5, "   Per X=0 e Y=0             AB inizia dal punto A.", 120, 1440,
                1665, 465, 14, Frame2},
    ControlSpec{K::Frame, Frame3, "Punto di inizio di BC", 2280, 2760, 1815, 1935, 18},
    ControlSpec{K::Label, Label8, "Asse X", 120, 360, 1455, 375, 22, Frame3, Text6},
    ControlSpec{K::TextBox, Text6, "0", 1080, 240, 495, 375, 19, Frame3},
    ControlSpec{K::Label, Label9, "Asse Y", 120, 960, 1335, 375, 23, Frame3, Text7},
    ControlSpec{K::TextBox, Text7, "0", 1080, 840, 495, 375, 20, Frame3},
    ControlSpec{K::Label, Label7, "   Per X=0 e Y=0             BC inizia dal punto B.", 120, 1440,
                1665, 465, 21, Frame3},
    ControlSpec{K::CommandButton, Command3, "ESCI", 3600, 120, 1335, 495, 0},
    ControlSpec{K::CommandButton, Command4, "Traccia le linee tra le curve di I° livello", 3360,
                960, 1695, 615, 3},
    ControlSpec{K::CommandButton, Command6, "Traccia le linee   del II° livello", 3360, 1680, 1695,
                615, 24},
    ControlSpec{K::CommandButton, Command1, "RIPRENDI i dati", 4200, 2640, 1695, 615, 2},
    ControlSpec{K::CommandButton, Command2, "       Cancella          gli ultimi dati  ", 4200,
                3480, 1455, 495, 1},
    ControlSpec{K::CommandButton, Command5, "TRACCIA LE CURVE", 4200, 4080, 1455, 495, 15},
};

}  // namespace

// Declared extern in the header, which gives this const object the external linkage that other
// files need. A control inside a frame is placed from that frame's corner: Text6 at 1080, 240 in
// Frame3 at 2280, 2760 stands at 3360, 3000 in the window, so moving a frame takes its fields
// along. The controls carry the form4 names by which PlotWindow binds its clicks and reads its
// fields, so both sides must keep using those constants. The seven fields start as "0", so a pass
// run before anything is typed reads valid numbers and shows no message.
const FormLayout kForm4Layout{
    .name = FormName(FormId::Form4),
    .caption = "Form4",
    .client_width = 10605,
    .client_height = 6780,
    .maximised = true,
    .controls = kControls,
    .accessible_name = "Grafico delle curve",
};

}  // namespace catena
