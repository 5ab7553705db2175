// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/accessible_names.h"

namespace catena {
namespace {

// Works out the name that assistive tools get for a control. AccessibleName tries a label whose
// buddy is the control, then the control's own accessible_name, then the caption of a button or
// frame; captions pass through Simplified, while accessible_name is returned as written.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string Simplified(std::string_view text) {
    std::string simplified;
    bool blank_before = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            // Blanks are only remembered here and written before the next visible character, so
            // leading and trailing ones vanish: "  a \n b " gives "a b".
            blank_before = !simplified.empty();
            continue;
        }
        if (blank_before) {
            simplified += ' ';
            blank_before = false;
        }
        simplified += c;
    }
    return simplified;
}

std::string AccessibleName(const FormLayout& layout, const ControlSpec& control) {
    // The label beside it names it, over any name of its own.
    for (const ControlSpec& label : layout.controls) {
        if (label.kind == ControlKind::Label && label.buddy == control.name) {
            return Simplified(label.caption);
        }
    }
    if (!control.accessible_name.empty()) {
        return std::string(control.accessible_name);
    }
    if (control.kind == ControlKind::CommandButton || control.kind == ControlKind::Frame) {
        return Simplified(control.caption);
    }
    return {};
}

}  // namespace catena
