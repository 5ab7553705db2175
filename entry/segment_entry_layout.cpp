#include "entry/segment_entry_layout.h"

#include <array>

namespace catena {
namespace {

using K = ControlKind;

constexpr FontSpec kHeadingFont{"MS Sans Serif", 13.5, true};
constexpr FontSpec kLabelFont{"MS Sans Serif", 12};

// Three columns, one per segment: its length above, its angle below.
constexpr std::array kControls{
    ControlSpec{K::Label,
                "Label1",
                "IMPOSTARE I VALORI DEI SEGMENTI",
                1800,
                1200,
                6135,
                375,
                8,
                {},
                kHeadingFont,
                kRed},
    ControlSpec{K::Label, "Label2", "Valore  di OA", 360, 2040, 1575, 375, 7, {}, kLabelFont},
    ControlSpec{K::TextBox, "Text1", "86", 2160, 2040, 735, 495, 0},
    ControlSpec{
        K::Label, "Label3", "Angolo di OA con l'asse X", 360, 2880, 1455, 615, 6, {}, kLabelFont},
    ControlSpec{K::TextBox, "Text2", "55", 2160, 3000, 735, 495, 1},
    ControlSpec{K::Label, "Label4", "Valore di AB", 3120, 2040, 1455, 495, 5, {}, kLabelFont},
    ControlSpec{K::TextBox, "Text3", "112", 4800, 2040, 735, 495, 2},
    ControlSpec{
        K::Label, "Label5", "Angolo di AB con l'asse X", 3120, 3000, 1455, 615, 9, {}, kLabelFont},
    ControlSpec{K::TextBox, "Text4", "-27", 4800, 3120, 735, 495, 10},
    ControlSpec{K::Label, "Label6", "Valore di BC", 6120, 2040, 1695, 495, 11, {}, kLabelFont},
    ControlSpec{K::TextBox, "Text5", "75", 8160, 2040, 615, 495, 13},
    ControlSpec{K::Label,
                "Label7",
                "Angolo di BC  con l'asse X",
                6120,
                3000,
                1695,
                615,
                12,
                {},
                kLabelFont},
    ControlSpec{K::TextBox, "Text6", "190", 8160, 3000, 615, 495, 14},
    ControlSpec{K::CommandButton, "Command2", "AVANTI", 5160, 5640, 1935, 735, 3},
    ControlSpec{K::CommandButton, "Command1", "ESCI", 1080, 5640, 1935, 735, 4},
};

}  // namespace

const FormLayout kForm3Layout{
    .caption = " ",
    .client_width = 10605,
    .client_height = 7245,
    .maximised = true,
    .controls = kControls,
};

}  // namespace catena
