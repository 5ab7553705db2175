// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title card's designed layout, and the title document that its container shows.
#pragma once

#include "shell/form_layout.h"
#include "shell/title_document.h"

namespace catena {

// The title card's controls by name, for the layout, the card's logic and the tests.
namespace form1 {
inline constexpr char OLE1[] = "OLE1";
inline constexpr char Command1[] = "Command1";  // "AVANTI"
}  // namespace form1

extern const FormLayout kForm1Layout;

extern const TitleDocument kTitleDocument;

}  // namespace catena
