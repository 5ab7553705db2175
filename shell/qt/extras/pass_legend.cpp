// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/pass_legend.h"

#include "plot/legend_rows.h"
#include "shell/qt/adapter/qt_colour.h"
#include "shell/qt/adapter/qt_text.h"

namespace catena {
namespace {

LegendRow InQt(const PassLegendRow& row) {
    LegendRow qt{ToQColor(row.points), ToQColor(row.curve), {}};
    for (const std::string& cell : row.cells) {
        qt.cells << ToQString(cell);
    }
    return qt;
}

}  // namespace

QStringList LegendHeadings() {
    QStringList headings;
    for (std::string_view heading : kLegendHeadings) {
        headings << ToQString(heading);
    }
    return headings;
}

LegendRow MakeLegendRow(const PassSummary& summary, int number) {
    return InQt(PassRow(summary, number));
}

std::vector<LegendRow> MakeLegendRows(const std::vector<PassSummary>& summaries) {
    std::vector<LegendRow> rows;
    rows.reserve(summaries.size());
    for (const PassLegendRow& row : PassRows(summaries)) {
        rows.push_back(InQt(row));
    }
    return rows;
}

QString LegendText(const std::vector<PassSummary>& summaries) {
    return ToQString(PassLegendText(summaries));
}

}  // namespace catena
