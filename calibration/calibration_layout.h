// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calibration window's designed layout.
#pragma once

#include "shell/form_layout.h"

namespace catena {

// The calibration window's controls by name, for the layout, the window's logic and the tests.
namespace form2 {
inline constexpr char Label1[] = "Label1";      // the heading
inline constexpr char HScroll1[] = "HScroll1";  // sets Incr
inline constexpr char Command2[] = "Command2";  // the light-orange banner
inline constexpr char Text1[] = "Text1";        // shows Incr
inline constexpr char Command1[] = "Command1";  // "OK - continua"
inline constexpr char Command3[] = "Command3";  // "ESCI"
}  // namespace form2

extern const FormLayout kForm2Layout;

}  // namespace catena
