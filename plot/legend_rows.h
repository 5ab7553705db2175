// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The legend of the passes on the drawing, as text: one row for each pass since the drawing was
// last erased, with its colours, the inputs that it read, its line mode and the calibration's
// factor, numbers written as the program writes them. Every text that shows a pass (the legend
// window, its copy, the printed page, a description read aloud), in whatever toolkit, is made
// here from its summary.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "plot/pass_summary.h"
#include "shell/values.h"

namespace catena {

inline constexpr std::array<std::string_view, 16> kLegendHeadings{"Passata",
                                                                  "Colori (punti, curva)",
                                                                  "OA",
                                                                  "BOA",
                                                                  "AB",
                                                                  "BAB",
                                                                  "BC",
                                                                  "BBC",
                                                                  "t1",
                                                                  "t2",
                                                                  "t3",
                                                                  "Inizio AB (X; Y)",
                                                                  "Inizio BC (X; Y)",
                                                                  "Linee",
                                                                  "Incr",
                                                                  "Esito"};

struct PassLegendRow {
    Colour points;  // A, B and C, as most of the pass's steps drew them
    Colour curve;   // T, likewise
    // Under kLegendHeadings, the colours' cell naming them in Italian.
    std::array<std::string, kLegendHeadings.size()> cells;
};

// number counts the passes from 1.
PassLegendRow PassRow(const PassSummary& summary, int number);
std::vector<PassLegendRow> PassRows(const std::vector<PassSummary>& summaries);
// The headings and the rows, a line each, cells separated by tabs: ready for a spreadsheet or a
// worksheet.
std::string PassLegendText(const std::vector<PassSummary>& summaries);
// The drawing's name for assistive tools.
inline constexpr const char* kDrawingAccessibleName = "Disegno";
// What assistive tools read of the drawing: how many passes, and the last one's cells under
// their headings.
std::string PassesDescription(const std::vector<PassSummary>& summaries);

}  // namespace catena
