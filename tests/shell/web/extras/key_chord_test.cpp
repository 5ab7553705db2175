// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's shortcut texts read as keys of the page, and matched against the keys that a
// keyboard event gives: the modifiers exactly, letters in either case, Command for Ctrl.
#include "shell/web/extras/key_chord.h"

#include <gtest/gtest.h>

namespace catena {
namespace {

// A text and the chord it must read as. The table fills each chord in the order Ctrl, Shift, Alt,
// key.
struct ParseCase {
    const char* text;
    // Empty where the text must be refused.
    std::optional<KeyChord> chord;
};

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, ReadsTheDesktopsText) {
    // Both sides are optionals, so one comparison covers the accepted and the refused texts: an
    // empty result equals only an empty expectation, and a chord must agree in its modifiers and
    // its key.
    EXPECT_EQ(ParseKeyChord(GetParam().text), GetParam().chord) << GetParam().text;
}

// The key is spelt as a keyboard event spells it: "Left" becomes "ArrowLeft", "Space" a single
// blank, and the letter of "Ctrl+S" a small "s". In "Alt++" the first plus separates and the
// second is the key, while "Ctrl+" has nothing after its separator and is refused, as are an
// unknown modifier and an unknown key name.
INSTANTIATE_TEST_SUITE_P(
    Texts, Parse,
    ::testing::Values(ParseCase{"Ctrl+Shift+C", KeyChord{true, true, false, "c"}},
                      ParseCase{"Ctrl+S", KeyChord{true, false, false, "s"}},
                      ParseCase{"F2", KeyChord{false, false, false, "F2"}},
                      ParseCase{"Shift+F10", KeyChord{false, true, false, "F10"}},
                      ParseCase{"Menu", KeyChord{false, false, false, "ContextMenu"}},
                      ParseCase{"Left", KeyChord{false, false, false, "ArrowLeft"}},
                      ParseCase{"PgDown", KeyChord{false, false, false, "PageDown"}},
                      ParseCase{"Space", KeyChord{false, false, false, " "}},
                      ParseCase{"Esc", KeyChord{false, false, false, "Escape"}},
                      ParseCase{"Home", KeyChord{false, false, false, "Home"}},
                      ParseCase{"Alt++", KeyChord{false, false, true, "+"}},
                      ParseCase{"", std::nullopt}, ParseCase{"Hyper+X", std::nullopt},
                      ParseCase{"Ctrl+", std::nullopt}, ParseCase{"Sinistra", std::nullopt}));

struct MatchCase {
    const char* shortcut;
    // The key, then whether Ctrl, Shift, Alt and Command are held.
    KeyPress press;
    bool matches;
};

class Match : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Match, TakesTheKeyWithExactlyItsModifiers) {
    const MatchCase& c = GetParam();
    // The parsed chord is dereferenced unchecked, so each shortcut in the table below must be one
    // that ParseKeyChord accepts.
    EXPECT_EQ(Matches(*ParseKeyChord(c.shortcut), c.press), c.matches)
        << c.shortcut << " against " << c.press.key;
}

// "Ctrl+Shift+C" parses to a small "c" yet must match a pressed "C"; with a small "c" and no Shift
// it must fail, since the Shift flag decides and not the letter's case. An extra modifier refuses
// as surely as a missing one: Alt held with Ctrl and "s" is not "Ctrl+S".
INSTANTIATE_TEST_SUITE_P(Presses, Match,
                         ::testing::Values(
                             // Shift gives the capital letter.
                             MatchCase{"Ctrl+Shift+C", {"C", true, true, false, false}, true},
                             MatchCase{"Ctrl+Shift+C", {"c", true, false, false, false}, false},
                             MatchCase{"Ctrl+S", {"s", true, false, false, false}, true},
                             MatchCase{"Ctrl+S", {"s", false, false, false, true}, true},
                             MatchCase{"Ctrl+S", {"s", false, false, false, false}, false},
                             MatchCase{"Ctrl+S", {"s", true, false, true, false}, false},
                             MatchCase{"F2", {"F2", false, false, false, false}, true},
                             MatchCase{"F2", {"F2", true, false, false, false}, false},
                             MatchCase{"Shift+F10", {"F10", false, true, false, false}, true},
                             MatchCase{"Shift+F10", {"F10", false, false, false, false}, false},
                             MatchCase{"Menu", {"ContextMenu", false, false, false, false}, true},
                             MatchCase{"Right", {"ArrowRight", false, false, false, false}, true},
                             MatchCase{"Space", {" ", false, false, false, false}, true},
                             MatchCase{"Home", {"End", false, false, false, false}, false}));

}  // namespace
}  // namespace catena
