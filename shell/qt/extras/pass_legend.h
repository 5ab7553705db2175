// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The legend of the passes on the drawing in Qt's types, for the legend window, its copy as
// text, the printed page and the description read aloud; the texts are made in
// plot/legend_rows.h.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "plot/pass_summary.h"

namespace catena {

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
