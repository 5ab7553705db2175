// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title document that the title card's container shows, as data: the lines of a
// word-processor page picture, each a run of texts in one weight.
#pragma once

#include <span>
#include <string_view>

#include "shell/form_layout.h"

namespace catena {

// A stretch of one line of the title document in one weight.
struct DocumentRun {
    std::string_view text;
    bool bold = false;
};

struct DocumentLine {
    int indent = 0;  // twips from the page's left margin
    std::span<const DocumentRun> runs;
};

// A word-processor page picture: black text on a white page, shown from its top-left corner.
struct TitleDocument {
    FontSpec font;
    int page_margin = 0;  // twips from the page's top-left corner to the first line
    std::span<const DocumentLine> lines;
};

}  // namespace catena
