// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/legend_rows.h"

#include <cstdint>

namespace catena {
namespace {

std::string Number(double value) {
    return DoubleToText(value);
}

std::string Segment(const SegmentValue& value) {
    return value.IsEmptyText() ? std::string() : Number(value.AsNumber());
}

std::string Point(double x, double y) {
    return Number(x) + "; " + Number(y);
}

std::string LineModeText(LineMode mode) {
    switch (mode) {
        case LineMode::None:
            return "nessuna";
        case LineMode::FirstLevel:
            return "primo livello";
        case LineMode::SecondLevel:
            return "secondo livello";
    }
    return {};
}

std::string ColourPair(std::int16_t points, std::int16_t curve) {
    return std::string(QBColorName(points)) + ", " + std::string(QBColorName(curve));
}

// The colours of most steps, and those of the first step where the palette wrapped after it.
std::string ColoursText(const PassSummary& summary) {
    std::string text = ColourPair(summary.colour_index, summary.curve_colour_index);
    if (summary.first_colour_index != summary.colour_index) {
        text += " (primo passo: " +
                ColourPair(summary.first_colour_index, summary.first_curve_colour_index) + ")";
    }
    return text;
}

std::string OutcomeText(const PassSummary& summary) {
    std::string text = summary.ended_early ? "interrotta da un messaggio" : "completa";
    if (summary.steps_outside == 1) {
        text += ", 1 passo fuori campo";
    } else if (summary.steps_outside > 1) {
        text += ", " + std::to_string(summary.steps_outside) + " passi fuori campo";
    }
    return text;
}

template <typename Cells>
std::string Joined(const Cells& cells, std::string_view separator) {
    std::string text;
    bool first = true;
    for (const auto& cell : cells) {
        if (!first) {
            text += separator;
        }
        text += cell;
        first = false;
    }
    return text;
}

}  // namespace

PassLegendRow PassRow(const PassSummary& summary, int number) {
    const SegmentRecord& s = summary.inputs.segments;
    const PassFields& f = summary.inputs.fields;
    return {QBColor(summary.colour_index),
            QBColor(summary.curve_colour_index),
            {std::to_string(number), ColoursText(summary), Segment(s.OA), Segment(s.BOA),
             Segment(s.AB), Segment(s.BAB), Segment(s.BC), Segment(s.BBC), Number(f.INT1),
             Number(f.INT2), Number(f.INT3), Point(f.PBX, f.PBY), Point(f.PCX, f.PCY),
             LineModeText(summary.inputs.line_mode), Number(summary.inputs.Incr),
             OutcomeText(summary)}};
}

std::vector<PassLegendRow> PassRows(const std::vector<PassSummary>& summaries) {
    std::vector<PassLegendRow> rows;
    rows.reserve(summaries.size());
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        rows.push_back(PassRow(summaries[i], int(i) + 1));
    }
    return rows;
}

std::string PassLegendText(const std::vector<PassSummary>& summaries) {
    std::string text = Joined(kLegendHeadings, "\t") + '\n';
    for (const PassLegendRow& row : PassRows(summaries)) {
        text += Joined(row.cells, "\t") + '\n';
    }
    return text;
}

std::string PassesDescription(const std::vector<PassSummary>& summaries) {
    if (summaries.empty()) {
        return "Nessuna passata";
    }
    const std::size_t count = summaries.size();
    const std::string passes = count == 1 ? "1 passata" : std::to_string(count) + " passate";
    const PassLegendRow last = PassRow(summaries.back(), int(count));
    std::vector<std::string> told;
    for (std::size_t i = 0; i < kLegendHeadings.size(); ++i) {
        told.push_back(std::string(kLegendHeadings[i]) + ": " + last.cells[i]);
    }
    return passes + ". L'ultima: " + Joined(told, "; ");
}

}  // namespace catena
