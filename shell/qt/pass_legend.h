// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The legend of the passes on the drawing, as text: one row for each pass since the drawing was
// last erased, with its colours, the inputs that it read, its line mode and the calibration's
// factor, numbers written as the program writes them. The legend window, its copy as text and
// the printed page all take their rows from here.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "plot/pass_summary.h"

namespace catena {

// Every text that shows a pass (the legend window, its copy, the printed page, a description
// read aloud) is made here, from its summary.
struct LegendRow {
    QColor points;      // A, B and C, as most of the pass's steps drew them
    QColor curve;       // T, likewise
    QStringList cells;  // under LegendHeadings, the colours' cell naming them in Italian
};

QStringList LegendHeadings();
// number counts the passes from 1.
LegendRow MakeLegendRow(const PassSummary& summary, int number);
std::vector<LegendRow> MakeLegendRows(const std::vector<PassSummary>& summaries);
// The headings and the rows, a line each, cells separated by tabs: ready for a spreadsheet or a
// worksheet.
QString LegendText(const std::vector<PassSummary>& summaries);

}  // namespace catena
