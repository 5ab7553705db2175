// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/page_events.h"

#include <emscripten/emscripten.h>

namespace catena {
namespace {

PageListener* listener = nullptr;

constexpr int kForms = 4;

// A form number that the page passed, checked: the page is script that anyone can call.
std::optional<FormId> FormOf(int form) {
    if (form < 0 || form >= kForms) {
        return std::nullopt;
    }
    return static_cast<FormId>(form);
}

}  // namespace

void ListenToPage(PageListener* to) {
    listener = to;
}

}  // namespace catena

extern "C" {

EMSCRIPTEN_KEEPALIVE void catena_clicked(int form, int control) {
    if (const auto id = catena::FormOf(form); id && catena::listener) {
        catena::listener->Clicked(*id, control);
    }
}

EMSCRIPTEN_KEEPALIVE void catena_changed(int form, int control) {
    if (const auto id = catena::FormOf(form); id && catena::listener) {
        catena::listener->Changed(*id, control);
    }
}

EMSCRIPTEN_KEEPALIVE void catena_text_edited(int form, int control) {
    if (const auto id = catena::FormOf(form); id && catena::listener) {
        catena::listener->TextEdited(*id, control);
    }
}

EMSCRIPTEN_KEEPALIVE void catena_focus_moved(int form) {
    if (catena::listener) {
        catena::listener->FocusMoved(catena::FormOf(form));
    }
}

EMSCRIPTEN_KEEPALIVE void catena_frame() {
    if (catena::listener) {
        catena::listener->Frame();
    }
}

EMSCRIPTEN_KEEPALIVE void catena_timer_fired(int number) {
    if (catena::listener && number >= 0) {
        catena::listener->TimerFired(static_cast<std::uint32_t>(number));
    }
}

EMSCRIPTEN_KEEPALIVE void catena_resized() {
    if (catena::listener) {
        catena::listener->Resized();
    }
}
}
