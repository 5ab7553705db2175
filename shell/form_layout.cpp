// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace catena {
namespace {

const ControlSpec* Find(const FormLayout& layout, std::string_view name) {
    // Names are compared exactly, case included, and the first control of a name wins. The pointer
    // leads into the layout's own table, so it lasts as long as that table.
    for (const ControlSpec& control : layout.controls) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

}  // namespace

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::CommandButton ||
           kind == ControlKind::HScrollBar;
}

std::vector<std::size_t> TabOrder(const FormLayout& layout) {
    std::vector<std::size_t> order;
    // Indices are gathered in the layout's order, which the stable sort then keeps among equal tab
    // indices: three buttons with tab indices 2, 1, 1 come out as 1, 2, 0.
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (TakesFocus(layout.controls[i].kind)) {
            order.push_back(i);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&layout](std::size_t a, std::size_t b) {
        return layout.controls[a].tab_index < layout.controls[b].tab_index;
    });
    return order;
}

std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Frame:
            return "frame";
        case ControlKind::Label:
            return "label";
        case ControlKind::TextBox:
            return "text box";
        case ControlKind::CommandButton:
            return "command button";
        case ControlKind::HScrollBar:
            return "scroll bar";
        case ControlKind::DocumentContainer:
            return "document container";
    }
    // Reached only by a value outside the enumerators. With no default case in the switch,
    // compilers can warn when a new kind has no name here.
    return "control";
}

const ControlSpec& ControlOf(const FormLayout& layout, std::string_view name, ControlKind kind) {
    const ControlSpec* control = Find(layout, name);
    // A control of the right name but another kind is reported just like a missing one.
    // UnknownControl never returns, so the pointer is not null below.
    if (control == nullptr || control->kind != kind) {
        UnknownControl(layout, name, KindName(kind));
    }
    return *control;
}

bool HasControl(const FormLayout& layout, std::string_view name, ControlKind kind) {
    const ControlSpec* control = Find(layout, name);
    // Unlike ControlOf, this answers false for a missing control or one of another kind, so it
    // suits controls that a form may lack.
    return control != nullptr && control->kind == kind;
}

void UnknownControl(const FormLayout& layout, std::string_view name, std::string_view kind) {
    // Standard error is unbuffered, so the line is out before the program stops.
    const std::string line = "catena: " + std::string(layout.name) + " has no " +
                             std::string(kind) + " named \"" + std::string(name) + "\"\n";
    std::fputs(line.c_str(), stderr);
    std::abort();
}

}  // namespace catena
