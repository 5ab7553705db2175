// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts of the forms: the designed families mapped onto free metric-compatible ones, the
// runtime's default font, and the font of one control.
#pragma once

#include <QFont>

#include "shell/form_layout.h"

namespace catena {

// Call once after the application object exists and before any window is built.
void InstallFormFonts();

// The designed font, falling back to the base font for what the layout leaves unset.
QFont FormFont(const FontSpec& design, const QFont& base);

}  // namespace catena
