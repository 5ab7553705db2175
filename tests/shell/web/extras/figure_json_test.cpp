// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer's figure as the page receives it: the figure of the step and its shared labels,
// each point in logical pixels where the pass drew it at the window's scale, the caption's
// lines and the field's corner; and the look that the figure's style gives.
#include "shell/web/extras/figure_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "plot/step_figure.h"
#include "shell/step_figure_style.h"
#include "tests/plot/explorer_fixture.h"

namespace catena {
namespace {

using nlohmann::json;

TEST(FigureJson, PlacesTheStepsFigureWhereThePassDrewIt) {
    ExplorerPlot plot;
    plot.Activate();
    plot.Click("Command6");  // the second-level line: every kind of stroke
    const PassRecord& pass = plot.window.LastPass();
    // 620 by 450 logical pixels over the field of 620 by 450 units, then twice as many down.
    const UserScale scale{620, 450, 1.5, 3};
    for (const int step : {0, 40, 180}) {
        const json figure = json::parse(FigureJson(pass, step, scale));
        const StepFigure expected = FigureOfStep(pass, step);
        const auto x = [&](const ModelPoint& p) { return float(pass.origin.CX + p.x) * 1.5; };
        const auto y = [&](const ModelPoint& p) { return float(pass.origin.CY - p.y) * 3.0; };

        ASSERT_EQ(figure["segments"].size(), expected.segments.size());
        for (std::size_t i = 0; i < expected.segments.size(); ++i) {
            const FigureSegment& s = expected.segments[i];
            EXPECT_DOUBLE_EQ(figure["segments"][i]["x1"].get<double>(), x(s.from));
            EXPECT_DOUBLE_EQ(figure["segments"][i]["y2"].get<double>(), y(s.to));
        }
        EXPECT_EQ(figure["segments"][0]["stroke"], "chain");
        EXPECT_EQ(figure["segments"].back()["stroke"], "second_level");

        ASSERT_EQ(figure["marks"].size(), expected.marks.size());
        const FigureMark& t = expected.marks.back();
        EXPECT_EQ(figure["marks"].back()["point"], "T");
        EXPECT_DOUBLE_EQ(figure["marks"].back()["x"].get<double>(), x(t.at));
        EXPECT_DOUBLE_EQ(figure["marks"].back()["y"].get<double>(), y(t.at));

        const std::vector<FigureLabel> labels = LabelsOfMarks(expected.marks, {1.5, 3});
        ASSERT_EQ(figure["labels"].size(), labels.size());
        EXPECT_EQ(figure["labels"][0]["text"], labels[0].text);
        EXPECT_EQ(figure["caption"].get<std::vector<std::string>>(), expected.caption);
        // The field's lower-left corner.
        EXPECT_DOUBLE_EQ(figure["corner"]["x"].get<double>(), 0);
        EXPECT_DOUBLE_EQ(figure["corner"]["y"].get<double>(), 2 * pass.origin.CY * 3.0);
    }
    // At the first step A, L1 and T coincide and share a label.
    EXPECT_EQ(json::parse(FigureJson(pass, 0, scale))["labels"][0]["text"], "A = L1 = T");
}

TEST(FigureJson, LookIsTheFiguresStyle) {
    const json look = json::parse(FigureLookJson());
    EXPECT_EQ(look["colours"]["curve_point"], "rgba(220,0,0,1.000000)");
    EXPECT_EQ(look["colours"]["halo"].get<std::string>().substr(0, 18), "rgba(255,255,255,0");
    EXPECT_EQ(look["sizes"]["text_pixels"], kStepFigureSizes.text_pixels);
    EXPECT_DOUBLE_EQ(look["sizes"]["dash"].get<double>(), kStepFigureSizes.dash);
    EXPECT_EQ(look["colours"].size(), 7U);
    EXPECT_EQ(look["sizes"].size(), 12U);
}

}  // namespace
}  // namespace catena
