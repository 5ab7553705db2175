// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools call a form's control, for an adapter that names the controls from the
// layout as the desktop does: a button or a frame by its caption, a field or scroll bar by the
// caption of the label beside it, blanks collapsed, or by the name that the layout gives a field
// that no label names.
#pragma once

#include <string>
#include <string_view>

#include "shell/form_layout.h"

namespace catena {

// The text with its blanks trimmed at both ends and each run of them made one space.
std::string Simplified(std::string_view text);

// Empty for a control that has no name of its own (a label reads its caption).
std::string AccessibleName(const FormLayout& layout, const ControlSpec& control);

}  // namespace catena
