// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/extras/key_chord.h"

#include <array>
#include <cctype>
#include <utility>

namespace catena {
namespace {

// The desktop's names of keys that the DOM names otherwise.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kDomNames{{
    {"Left", "ArrowLeft"},
    {"Right", "ArrowRight"},
    {"Up", "ArrowUp"},
    {"Down", "ArrowDown"},
    {"PgUp", "PageUp"},
    {"PgDown", "PageDown"},
    {"Esc", "Escape"},
    {"Space", " "},
    {"Menu", "ContextMenu"},
    {"Return", "Enter"},
    {"Del", "Delete"},
    {"Ins", "Insert"},
    {"Backspace", "Backspace"},
}};

// Works byte by byte. The cast to unsigned char matters because std::tolower is undefined for a
// negative char.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// The size limits leave one or two digits after the F, so "F2" and "F10" pass. A lone "F" does
// not, and DomKey takes it as a letter.
bool IsFunctionKey(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') {
        return false;
    }
    for (char c : name.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Tries the renamed keys first, then a single character, then names that the DOM shares. Any other
// text, the empty one included, gives nothing.
std::optional<std::string> DomKey(std::string_view name) {
    for (const auto& [desktop, dom] : kDomNames) {
        if (name == desktop) {
            return std::string(dom);
        }
    }
    // std::isgraph leaves out the blank, so the space bar has to be written "Space". Letters are
    // kept in lower case because Matches lowers the pressed key before comparing.
    if (name.size() == 1 && std::isgraph(static_cast<unsigned char>(name[0]))) {
        return Lower(name);
    }
    if (IsFunctionKey(name) || name == "Home" || name == "End" || name == "Tab" ||
        name == "Escape" || name == "PageUp" || name == "PageDown") {
        return std::string(name);
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyChord> ParseKeyChord(std::string_view text) {
    KeyChord chord;
    // The key is what follows the last '+', which may itself be the key: "Ctrl++".
    while (true) {
        // Searching from index 1 lets a leading '+' stand as the key: "Ctrl++" splits at index 4,
        // leaves "+", and the next search finds nothing.
        const std::size_t plus = text.find('+', 1);
        if (plus == std::string_view::npos) {
            break;
        }
        const std::string_view modifier = text.substr(0, plus);
        if (modifier == "Ctrl") {
            chord.ctrl = true;
        } else if (modifier == "Shift") {
            chord.shift = true;
        } else if (modifier == "Alt") {
            chord.alt = true;
        } else {
            // Modifiers are compared with their case, so "ctrl+C" is refused as a whole.
            return std::nullopt;
        }
        text.remove_prefix(plus + 1);
    }
    const auto key = DomKey(text);
    if (!key) {
        return std::nullopt;
    }
    chord.key = *key;
    return chord;
}

bool Matches(const KeyChord& chord, const KeyPress& press) {
    // With Shift held an event gives "C", which is lowered to meet the chord's "c". Longer names
    // such as "ArrowLeft" are compared as they are.
    const std::string key = press.key.size() == 1 ? Lower(press.key) : press.key;
    return key == chord.key && (press.ctrl || press.meta) == chord.ctrl &&
           press.shift == chord.shift && press.alt == chord.alt;
}

}  // namespace catena
