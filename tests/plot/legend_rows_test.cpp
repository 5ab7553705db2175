// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The legend's texts, as every adapter shows them: a row's cells for the passes that the plot
// window drew, the copy as tab-separated text, and the description read aloud.
#include "plot/legend_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/recording_runtime.h"

namespace catena {
namespace {

using Cells = std::array<std::string, 16>;

// Two passes on the default segments at Incr 0.75: the activation's, then first-level lines
// with t2 at 2.
struct TwoPasses {
    // The activation draws the first pass by itself, with the fields as designed. The text must be
    // typed before the click, because the pass takes its inputs when the button is pressed.
    TwoPasses() {
        window.Events().activate();
        runtime.Type(form4::Text2, "2");
        runtime.Click(form4::Command4, window.Events());
    }

    RecordingRuntime runtime{kForm4Layout};
    double Incr = 0.75;
    SegmentRecord segments = DefaultSegments();
    std::int16_t Miocolor = 0;
    // Declared last because members are built in order of declaration and the window is built from
    // the four above.
    PlotWindow window{runtime, Incr, segments, Miocolor};
};

// Cells in the order of kLegendHeadings: number, colours, the six segment values, t1 to t3, the
// starts of AB and BC, lines, Incr and outcome. Numbers show a decimal comma.
const Cells kFirst{"1",    "blu scuro, verde scuro",
                   "86",   "55",
                   "112",  "-27",
                   "75",   "190",
                   "0",    "0",
                   "0",    "0; 0",
                   "0; 0", "nessuna",
                   "0,75", "completa"};
// Differs from the first row in four cells: the number, the colours, which move on by one index
// each, t2 and the lines.
const Cells kSecond{"2",    "verde scuro, ciano scuro",
                    "86",   "55",
                    "112",  "-27",
                    "75",   "190",
                    "0",    "2",
                    "0",    "0; 0",
                    "0; 0", "primo livello",
                    "0,75", "completa"};

TEST(LegendRows, EachPassIsARowOfItsColoursAndInputs) {
    TwoPasses p;
    const std::vector<PassLegendRow> rows = PassRows(p.window.Summaries());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells, kFirst);
    EXPECT_EQ(rows[1].cells, kSecond);
    // The row also carries the colours themselves, which must agree with the words in its second
    // cell: index 2 for the points and 3 for the curve.
    EXPECT_EQ(rows[1].points, QBColor(2));
    EXPECT_EQ(rows[1].curve, QBColor(3));

    // A pass whose palette wrapped after its first step, with steps outside the field, and a
    // segment left empty, which reads as nothing.
    PassSummary wrapped = p.window.Summaries()[0];
    wrapped.inputs.segments.BOA = SegmentValue::EmptyText();
    // The last step's indexes, 1 and 2, differ from the first step's, 14 and 15, so the cell names
    // both pairs, the first step's in brackets.
    wrapped.colour_index = 1;
    wrapped.curve_colour_index = 2;
    wrapped.first_colour_index = 14;
    wrapped.first_curve_colour_index = 15;
    const struct {
        bool ended_early;
        int outside;
        const char* outcome;
    } outcomes[] = {
        {false, 1, "completa, 1 passo fuori campo"},
        {false, 97, "completa, 97 passi fuori campo"},
        {true, 0, "interrotta da un messaggio"},
        {true, 12, "interrotta da un messaggio, 12 passi fuori campo"},
    };
    // Covers the singular "1 passo", the plural, and a count of 0, which is left out of the text.
    // The number 7 is the caller's and is shown as given.
    for (const auto& o : outcomes) {
        wrapped.ended_early = o.ended_early;
        wrapped.steps_outside = o.outside;
        const PassLegendRow row = PassRow(wrapped, 7);
        EXPECT_EQ(row.cells[0], "7");
        EXPECT_EQ(row.cells[1], "blu scuro, verde scuro (primo passo: giallo, bianco)");
        EXPECT_EQ(row.cells[3], "");
        EXPECT_EQ(row.cells[15], o.outcome);
    }
}

TEST(LegendRows, TheCopyIsTheHeadingsAndARowALineCellsSeparatedByTabs) {
    TwoPasses p;
    // Builds the expected line independently of the code under test, for the headings and the
    // cells alike. A tab goes before each cell but the first, which is recognised by the text
    // still being empty; this relies on the first cell not being blank.
    const auto line = [](const auto& cells) {
        std::string text;
        for (const auto& cell : cells) {
            text += (text.empty() ? "" : "\t") + std::string(cell);
        }
        return text + '\n';
    };
    EXPECT_EQ(line(kLegendHeadings),
              "Passata\tColori (punti, curva)\tOA\tBOA\tAB\tBAB\tBC\tBBC\tt1\tt2\tt3\t"
              "Inizio AB (X; Y)\tInizio BC (X; Y)\tLinee\tIncr\tEsito\n");
    EXPECT_EQ(PassLegendText(p.window.Summaries()),
              line(kLegendHeadings) + line(kFirst) + line(kSecond));
    // With no passes the copy is still the line of headings, not an empty text.
    EXPECT_EQ(PassLegendText({}), line(kLegendHeadings));
}

// Each heading is paired with its cell in the last row only. The separator "; " also occurs inside
// the cells for the starts, as in "0; 0".
TEST(LegendRows, TheDescriptionTellsHowManyPassesAndTheLastInTheLegendsWords) {
    TwoPasses p;
    std::vector<PassSummary> summaries = p.window.Summaries();
    EXPECT_EQ(PassesDescription(summaries),
              "2 passate. L'ultima: Passata: 2; Colori (punti, curva): verde scuro, ciano scuro; "
              "OA: 86; BOA: 55; AB: 112; BAB: -27; BC: 75; BBC: 190; t1: 0; t2: 2; t3: 0; "
              "Inizio AB (X; Y): 0; 0; Inizio BC (X; Y): 0; 0; Linee: primo livello; "
              "Incr: 0,75; Esito: completa");
    // Leaves one pass, so the count turns singular and the first pass becomes the last.
    summaries.pop_back();
    EXPECT_TRUE(PassesDescription(summaries).starts_with("1 passata. L'ultima: Passata: 1; "));
    EXPECT_EQ(PassesDescription({}), "Nessuna passata");
}

}  // namespace
}  // namespace catena
