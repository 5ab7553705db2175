// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/pass_legend.h"

#include "shell/qt/qt_colour.h"
#include "shell/qt/qt_text.h"
#include "shell/values.h"

namespace catena {
namespace {

// Turns pass summaries into the Italian text of the legend. Small helpers each write one kind of
// cell, and MakeLegendRow sets the cells in the order of LegendHeadings, beside the two colours
// for the swatches. MakeLegendRows numbers the passes by their place in the list, and LegendText
// joins headings and rows into one text. Nothing is kept between calls, so the result depends on
// the summaries alone.
QString Number(double value) {
    return ToQString(DoubleToText(value));
}

QString Segment(const SegmentValue& value) {
    // An input left empty stays an empty cell, so it can be told from a 0 that was entered.
    return value.IsEmptyText() ? QString() : Number(value.AsNumber());
}

QString Point(double x, double y) {
    return Number(x) + "; " + Number(y);
}

QString LineModeText(LineMode mode) {
    switch (mode) {
        case LineMode::None:
            return "nessuna";
        case LineMode::FirstLevel:
            return "primo livello";
        case LineMode::SecondLevel:
            return "secondo livello";
    }
    // A mode with no case above gives an empty cell, which keeps the later cells under their
    // headings.
    return {};
}

QString ColourPair(std::int16_t points, std::int16_t curve) {
    return ToQString(QBColorName(points)) + ", " + ToQString(QBColorName(curve));
}

// The colours of most steps, and those of the first step where the palette wrapped after it.
QString ColoursText(const PassSummary& summary) {
    QString text = ColourPair(summary.colour_index, summary.curve_colour_index);
    // The points' index decides whether the first step is named apart. When it equals that of the
    // other steps, the cell holds just one pair.
    if (summary.first_colour_index != summary.colour_index) {
        text += " (primo passo: " +
                ColourPair(summary.first_colour_index, summary.first_curve_colour_index) + ")";
    }
    return text;
}

QString OutcomeText(const PassSummary& summary) {
    QString text = summary.ended_early ? "interrotta da un messaggio" : "completa";
    // Italian needs the singular for one step: 1 gives "1 passo", 3 gives "3 passi", and 0 adds
    // nothing.
    if (summary.steps_outside == 1) {
        text += ", 1 passo fuori campo";
    } else if (summary.steps_outside > 1) {
        text += ", " + QString::number(summary.steps_outside) + " passi fuori campo";
    }
    return text;
}

}  // namespace

QStringList LegendHeadings() {
    // The order is shared with the cells in MakeLegendRow, 16 in each. A heading added, removed or
    // moved here needs the same change there, and the legend window counts on the colours being
    // second.
    return {"Passata",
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
}

LegendRow MakeLegendRow(const PassSummary& summary, int number) {
    const SegmentRecord& s = summary.inputs.segments;
    const PassFields& f = summary.inputs.fields;
    // Filled by position: points, curve, then the cells. The two colours have the same type, so
    // swapping them would still compile.
    return {ToQColor(QBColor(summary.colour_index)),
            ToQColor(QBColor(summary.curve_colour_index)),
            {QString::number(number), ColoursText(summary), Segment(s.OA), Segment(s.BOA),
             Segment(s.AB), Segment(s.BAB), Segment(s.BC), Segment(s.BBC), Number(f.INT1),
             Number(f.INT2), Number(f.INT3), Point(f.PBX, f.PBY), Point(f.PCX, f.PCY),
             LineModeText(summary.inputs.line_mode), Number(summary.inputs.Incr),
             OutcomeText(summary)}};
}

std::vector<LegendRow> MakeLegendRows(const std::vector<PassSummary>& summaries) {
    std::vector<LegendRow> rows;
    rows.reserve(summaries.size());
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        // Rows are numbered from 1 by position, so the summary at index 0 becomes pass 1.
        rows.push_back(MakeLegendRow(summaries[i], int(i) + 1));
    }
    return rows;
}

QString LegendText(const std::vector<PassSummary>& summaries) {
    // Each line ends with a newline, the last included. With no passes the text is the headings'
    // line alone.
    QString text = LegendHeadings().join('\t') + '\n';
    for (const LegendRow& row : MakeLegendRows(summaries)) {
        text += row.cells.join('\t') + '\n';
    }
    return text;
}

}  // namespace catena
