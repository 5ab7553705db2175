// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A shortcut written as the desktop writes its shortcuts ("Ctrl+Shift+C", "F2", "Shift+F10",
// "Menu", "PgDown"), matched against a key as the page's keyboard events give it, so that the
// page's keys are the desktop's without being written twice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace catena {

struct KeyChord {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    std::string key;  // the DOM's name of the key: "c", "F2", "ContextMenu", "ArrowLeft", " "
    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// Nothing for a text that names no key.
std::optional<KeyChord> ParseKeyChord(std::string_view text);

// A key as a keyboard event gives it: its key, and the modifiers held. The Command key of an
// Apple keyboard stands for Ctrl, as it does on the desktop there.
struct KeyPress {
    std::string key;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;
};

// The same key with exactly the same modifiers; letters in either case.
bool Matches(const KeyChord& chord, const KeyPress& press);

}  // namespace catena
