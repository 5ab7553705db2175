// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions broken onto lines as their control's width allows, by phrases first, measured here in
// a font whose every character is one unit wide.
#include "shell/caption_wrapping.h"

#include <gtest/gtest.h>

#include <string>

namespace catena {
namespace {

// Characters, not bytes: "°" is two bytes of UTF-8.
double CharactersWide(std::string_view text) {
    double width = 0;
    for (const char c : text) {
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return width;
}

struct WrapCase {
    const char* caption;
    double width;
    const char* lines;
};

class CaptionWrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CaptionWrapping, BreaksAsDesigned) {
    const WrapCase& wrap = GetParam();
    EXPECT_EQ(WrapCaption(wrap.caption, CharactersWide, wrap.width), wrap.lines)
        << '"' << wrap.caption << "\" in " << wrap.width;
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionWrapping,
                         ::testing::Values(
                             // A caption that fits keeps its blanks.
                             WrapCase{"Valore  di OA", 13, "Valore  di OA"},
                             // Phrases stay together, with single blanks between their words.
                             WrapCase{"Traccia le linee   del II° livello", 20,
                                      "Traccia le linee\ndel II° livello"},
                             // The first line keeps the blanks that the caption starts with.
                             WrapCase{"       Cancella          gli ultimi dati  ", 16,
                                      "       Cancella\ngli ultimi dati"},
                             // Several phrases on a line where they fit.
                             WrapCase{"KLICCARE  sulla barra  risulti una  CIRCONFERENZA", 24,
                                      "KLICCARE sulla barra\nrisulti una\nCIRCONFERENZA"},
                             // A phrase wider than the line breaks between its words; a word wider
                             // than that stands alone.
                             WrapCase{"Incremento angolo t3", 11, "Incremento\nangolo t3"},
                             WrapCase{"ab CIRCONFERENZA cd", 5, "ab\nCIRCONFERENZA\ncd"}));

}  // namespace
}  // namespace catena
