// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A form as an element of the page, built from its designed layout: its id is the form's name,
// each control an element inside it whose id is the control's name, placed from its twips at 15
// twips to the CSS pixel, with the designed captions, colours, fonts, focus order and the names
// that assistive tools read. Its drawing fills the client area beneath the controls.
#pragma once

#include <string_view>

#include "shell/form_layout.h"
#include "shell/runtime.h"
#include "shell/title_document.h"
#include "shell/web/web_drawing.h"

namespace catena {

class WebForm {
  public:
    // The document, when given, is what the layout's document container shows.
    WebForm(FormId id, const FormLayout& layout, const TitleDocument* document = nullptr);
    WebForm(const WebForm&) = delete;
    WebForm& operator=(const WebForm&) = delete;

    FormId Id() const { return id_; }
    int Number() const { return static_cast<int>(id_); }
    const FormLayout& Layout() const { return layout_; }
    WebDrawing& Drawing() { return drawing_; }

    // The number of the control of that name and kind, as the page knows it. Naming a control
    // that the layout lacks, or one of another kind, ends the program with the name.
    int Control(std::string_view name, ControlKind kind) const;
    // Any kind.
    int Control(std::string_view name) const;
    // The designed control of that number, for the events that the page reports.
    const ControlSpec& Designed(int control) const;
    bool HasControlNumber(int control) const;

  private:
    void Build(const TitleDocument* document);
    void WrapCaption(int control);
    void SetTabOrder();

    FormId id_;
    const FormLayout& layout_;
    WebDrawing drawing_;
};

}  // namespace catena
