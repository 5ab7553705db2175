// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours of the page's forms, as the desktop's light palette paints its windows: the
// drawing's background and pen are the window's, and the elements take theirs from the same.
#pragma once

#include "shell/values.h"

namespace catena::page_colours {

inline constexpr Colour kWindow{239, 239, 239};
inline constexpr Colour kWindowText{0, 0, 0};
inline constexpr Colour kDark{159, 159, 159};  // the title document's thin frame
inline constexpr Colour kHighlightedText{255, 255, 255};

// As the page takes a colour: 0xRRGGBB.
constexpr int Packed(Colour colour) {
    return (colour.r << 16) | (colour.g << 8) | colour.b;
}

}  // namespace catena::page_colours
