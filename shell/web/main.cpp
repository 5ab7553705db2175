// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Catena in the browser: the page's module. It starts on the title card.
#include <emscripten/emscripten.h>

#include "shell/title_card.h"
#include "shell/title_card_layout.h"
#include "shell/web/page_colours.h"
#include "shell/web/page_glue.h"
#include "shell/web/web_form.h"
#include "shell/web/web_runtime.h"

int main() {
    using namespace catena;
    catena_page_colours(page_colours::Packed(page_colours::kWindow),
                        page_colours::Packed(page_colours::kWindowText),
                        page_colours::Packed(page_colours::kDark),
                        page_colours::Packed(page_colours::kHighlightedText));
    static WebForm form(FormId::Form1, kForm1Layout, &kTitleDocument);
    static WebRuntime runtime(
        form, [](FormId) {}, [] { catena_page_ended(); });
    static TitleCard card(runtime);
    catena_page_show(form.Number());
    emscripten_exit_with_live_runtime();
}
