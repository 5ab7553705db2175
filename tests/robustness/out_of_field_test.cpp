// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A pass whose end point C never enters the field: each of the 181 steps reports it and ends,
// nothing of C or after it is drawn, and the program goes on to further passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/robustness/plot_under_test.h"

namespace catena::testing {
namespace {

using Kind = RecordedCall::Kind;

struct StartOfBC {
    const char* name;
    const char* x;  // Text6
    const char* y;  // Text7
    const char* message;
};

class CAlwaysOutside : public ::testing::TestWithParam<StartOfBC> {};

TEST_P(CAlwaysOutside, ReportsEveryStepAndTheProgramGoesOn) {
    const StartOfBC& c = GetParam();
    PlotUnderTest plot;
    plot.runtime.Type(form4::Text6, c.x);
    plot.runtime.Type(form4::Text7, c.y);

    // The first-level lines too would come only after C: none is drawn.
    for (const char* button : {form4::Command5, form4::Command4, form4::Command6}) {
        plot.runtime.calls.clear();
        const std::int16_t colour_before = plot.Miocolor;
        plot.Click(button);
        EXPECT_EQ(plot.Messages(), std::vector<std::string>(181, c.message)) << button;
        EXPECT_EQ(plot.Count(Kind::PSet), 2u * 181) << button;  // A and B of every step
        EXPECT_EQ(plot.Count(Kind::Line), 0u) << button;
        EXPECT_TRUE(plot.DrawsOnlyInTheField()) << button;
        EXPECT_EQ(plot.Miocolor, colour_before + 1) << button;
    }

    // With BC back at the end of AB, the next pass draws the whole chain without a message.
    plot.runtime.Type(form4::Text6, "0");
    plot.runtime.Type(form4::Text7, "0");
    plot.runtime.calls.clear();
    plot.Click(form4::Command5);
    EXPECT_TRUE(plot.Messages().empty());
    EXPECT_EQ(plot.Count(Kind::PSet), 6u * 181);
    EXPECT_TRUE(plot.DrawsOnlyInTheField());
}

INSTANTIATE_TEST_SUITE_P(Starts, CAlwaysOutside,
                         ::testing::Values(StartOfBC{"Right", "1000", "0", "fuori campo X3"},
                                           StartOfBC{"Left", "-1000", "0", "fuori campo X3"},
                                           StartOfBC{"Above", "0", "1000", "fuori campo Y3"},
                                           StartOfBC{"Below", "0", "-1000", "fuori campo Y3"},
                                           // Outside in both coordinates: x is tested first.
                                           StartOfBC{"Corner", "1000", "1000", "fuori campo X3"}),
                         [](const ::testing::TestParamInfo<StartOfBC>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace catena::testing
