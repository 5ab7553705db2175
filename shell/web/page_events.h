// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page tells the C++ side: the exports that shell/web/page/catena_page.js calls, handed
// to the one listener that the program sets.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/runtime.h"

namespace catena {

class PageListener {
  public:
    virtual ~PageListener() = default;
    // A button of the form was pressed, by its control number in the form's layout.
    virtual void Clicked(FormId form, int control) = 0;
    // A scroll bar's position changed.
    virtual void Changed(FormId form, int control) = 0;
    // The user changed a text box's text.
    virtual void TextEdited(FormId form, int control) = 0;
    // The focus moved into a form, or (empty) to the message box.
    virtual void FocusMoved(std::optional<FormId> form) = 0;
    // An animation frame: what was drawn goes on the canvases.
    virtual void Frame() = 0;
    // The page changed its size or its pixel ratio.
    virtual void Resized() = 0;
    // The page's timer of that number, set by catena_page_later, has run out.
    virtual void TimerFired(std::uint32_t number) = 0;
};

// The listener to which the page's events go from now on; none drops them.
void ListenToPage(PageListener* listener);

}  // namespace catena
