// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the explorer's figure of a step looks, apart from the palette of the passes: its colours,
// and its sizes in logical pixels of the window. The painter on screen and the SVG writer both
// draw it from these.
#pragma once

#include <cstdint>

namespace catena {

struct FigureColour {
    std::uint8_t r = 0, g = 0, b = 0;
    std::uint8_t alpha = 255;
};

struct StepFigureColours {
    FigureColour chain;         // O-A, (start of AB)-B, (start of BC)-C, and the marks' outlines
    FigureColour first_level;   // A-B, B-C, and the marks of L1 and L2
    FigureColour second_level;  // L1-L2
    FigureColour curve_point;   // the mark of T
    FigureColour chain_point;   // the marks of A, B and C
    FigureColour text;
    FigureColour halo;  // around the labels, and beneath the caption
};

inline constexpr StepFigureColours kStepFigureColours{
    .chain = {64, 64, 64},
    .first_level = {230, 120, 0},
    .second_level = {190, 0, 160},
    .curve_point = {220, 0, 0},
    .chain_point = {255, 255, 255},
    .text = {0, 0, 0},
    .halo = {255, 255, 255, 230},
};

struct StepFigureSizes {
    double chain_width = 2;   // round ends
    double line_width = 1.5;  // dashed, flat ends
    double dash = 4;          // dashes and gaps of the construction lines, in line widths
    double gap = 2;
    double mark_radius = 4;
    double curve_mark_radius = 5;
    double outline_width = 1.5;
    int text_pixels = 12;
    double label_offset = 7;
    double halo_width = 3;
    double caption_padding = 6;
    double caption_margin = 8;
};

inline constexpr StepFigureSizes kStepFigureSizes{};

}  // namespace catena
