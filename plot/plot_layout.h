// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's designed layout.
#pragma once

#include <array>
#include <string_view>

#include "shell/form_layout.h"

namespace catena {

// The plot window's controls by name: the layout, the window's logic, the trace tool and the
// tests all name them through these.
namespace form4 {
inline constexpr char Frame1[] = "Frame1";  // the three angle increments
inline constexpr char Frame2[] = "Frame2";  // the start point of AB
inline constexpr char Frame3[] = "Frame3";  // the start point of BC
inline constexpr char Label1[] = "Label1";
inline constexpr char Label2[] = "Label2";
inline constexpr char Label3[] = "Label3";
inline constexpr char Label4[] = "Label4";
inline constexpr char Label5[] = "Label5";
inline constexpr char Label6[] = "Label6";
inline constexpr char Label7[] = "Label7";
inline constexpr char Label8[] = "Label8";
inline constexpr char Label9[] = "Label9";
inline constexpr char Text1[] = "Text1";        // increment t1
inline constexpr char Text2[] = "Text2";        // increment t2
inline constexpr char Text3[] = "Text3";        // x of the start of AB
inline constexpr char Text4[] = "Text4";        // y of the start of AB
inline constexpr char Text5[] = "Text5";        // increment t3
inline constexpr char Text6[] = "Text6";        // x of the start of BC
inline constexpr char Text7[] = "Text7";        // y of the start of BC
inline constexpr char Command1[] = "Command1";  // "RIPRENDI i dati"
inline constexpr char Command2[] = "Command2";  // clear and draw afresh
inline constexpr char Command3[] = "Command3";  // "ESCI"
inline constexpr char Command4[] = "Command4";  // first-level lines
inline constexpr char Command5[] = "Command5";  // "TRACCIA LE CURVE"
inline constexpr char Command6[] = "Command6";  // second-level line
}  // namespace form4

extern const FormLayout kForm4Layout;

// The seven fields in the order of their names.
inline constexpr std::array<std::string_view, 7> kPlotFields{
    form4::Text1, form4::Text2, form4::Text3, form4::Text4,
    form4::Text5, form4::Text6, form4::Text7,
};

}  // namespace catena
