// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's designed layout as data: the window and its controls in twips, as each form's
// folder writes it down once. The Qt adapter turns the table into widgets; the forms' logic,
// the recording adapter and the tests look their controls up in it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/values.h"

namespace catena {

enum class ControlKind { Frame, Label, TextBox, CommandButton, HScrollBar, DocumentContainer };

// A colour that the platform's theme supplies rather than the layout.
enum class SystemColour { None, HighlightedText };

struct FontSpec {
    std::string_view family;  // empty: the platform's default font
    double points = 0;        // 0: the platform's default size
    bool bold = false;
};

struct ControlSpec {
    ControlKind kind;
    std::string_view name;
    std::string_view caption;  // caption of a frame, label or button; initial text of a text box
    int left = 0;              // twips, relative to the parent frame or the client area
    int top = 0;
    int width = 0;
    int height = 0;
    int tab_index = 0;
    std::string_view parent{};  // name of the enclosing frame; empty for the window itself
    // A label's buddy: the field or scroll bar beside it, which takes the label's caption as
    // its accessible name.
    std::string_view buddy{};
    FontSpec font{};
    std::optional<Colour> fore_colour{};
    std::optional<Colour> back_colour{};
    SystemColour back_system_colour = SystemColour::None;
    // Scroll bars only.
    int min = 0;
    int max = 0;
    int value = 0;
    // The accessible name of a field that no label names.
    std::string_view accessible_name{};
};

struct FormLayout {
    std::string_view name;  // the form's name, FormName of its FormId
    std::string_view caption;
    int client_width = 0;  // twips; the restored size of a maximised form
    int client_height = 0;
    bool maximised = true;
    std::span<const ControlSpec> controls;
    // What assistive tools call the window: the designed captions name no window.
    std::string_view accessible_name{};
};

// Whether the keyboard reaches a kind of control: fields, buttons and scroll bars.
bool TakesFocus(ControlKind kind);
// The controls that take the focus, as indices into the layout's controls, in the order that
// the tab key visits them: by tab index, the layout's order among equal ones.
std::vector<std::size_t> TabOrder(const FormLayout& layout);

// What a kind of control is called in messages: "text box", "command button", ...
std::string_view KindName(ControlKind kind);

// The control of that name and kind. Naming a control that the layout lacks is a programming
// error: it ends the program with the form's and the control's names, in every build.
const ControlSpec& ControlOf(const FormLayout& layout, std::string_view name, ControlKind kind);
// Whether the layout has a control of that name and kind.
bool HasControl(const FormLayout& layout, std::string_view name, ControlKind kind);

// Reports a reference to a control that the form does not have, kind being what the caller
// expected ("control" for any), and ends the program.
[[noreturn]] void UnknownControl(const FormLayout& layout, std::string_view name,
                                 std::string_view kind);

}  // namespace catena
