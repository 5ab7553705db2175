// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A thousand passes in a row, from every button that starts one: the colour index stays in the
// palette and follows its cycle, each pass draws as much as the last one from the same button,
// and nothing that the logic keeps grows from pass to pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tests/robustness/live_allocations.h"
#include "tests/robustness/plot_under_test.h"

namespace catena::testing {
namespace {

constexpr int kPasses = 1000;
// "TRACCIA LE CURVE", both kinds of construction lines, and "Cancella gli ultimi dati".
constexpr std::array<const char*, 4> kButtons{form4::Command5, form4::Command4, form4::Command6,
                                              form4::Command2};

struct Fields {
    const char* name;
    const char* start_of_bc_x;  // Text6; "1000" keeps C outside, with 181 messages a pass
};

class ThousandPasses : public ::testing::TestWithParam<Fields> {};

TEST_P(ThousandPasses, KeepTheColourInThePaletteAndGrowNothing) {
    PlotUnderTest plot;  // its activation made pass 1, in colour 1
    plot.runtime.Type(form4::Text6, GetParam().start_of_bc_x);

    // One round of every button first, so that the recording has its full capacity.
    std::map<std::string, std::size_t> calls_per_pass;
    for (const char* button : kButtons) {
        plot.runtime.calls.clear();
        plot.Click(button);
        calls_per_pass[button] = plot.runtime.calls.size();
    }
    int passes = 1 + static_cast<int>(kButtons.size());

    // Recorded into room made beforehand, so that the check itself allocates nothing.
    std::vector<int> colours;
    std::vector<long long> live;
    std::vector<std::size_t> excess_calls;
    colours.reserve(kPasses);
    live.reserve(kPasses);
    excess_calls.reserve(kPasses);
    const long long live_before = LiveBytes();
    for (int i = 0; i < kPasses; ++i) {
        const char* button = kButtons[static_cast<std::size_t>(i) % kButtons.size()];
        plot.runtime.calls.clear();
        plot.Click(button);
        ++passes;
        colours.push_back(plot.Miocolor);
        live.push_back(LiveBytes());
        excess_calls.push_back(plot.runtime.calls.size() - calls_per_pass[button]);
    }

    // After pass n the index is (n - 1) mod 13 + 1: 1, 2, ..., 13, then 1 again, since the
    // pass that reaches 14 wraps back to 1 at the end of its first step.
    for (int i = 0; i < kPasses; ++i) {
        const int pass = passes - kPasses + 1 + i;
        ASSERT_EQ(colours[static_cast<std::size_t>(i)], (pass - 1) % 13 + 1) << "pass " << pass;
    }
    EXPECT_EQ(*std::max_element(excess_calls.begin(), excess_calls.end()), 0u);
    EXPECT_EQ(*std::min_element(live.begin(), live.end()), live_before);
    EXPECT_EQ(*std::max_element(live.begin(), live.end()), live_before);
    EXPECT_TRUE(plot.DrawsOnlyInTheField());
    EXPECT_EQ(plot.runtime.Text(form4::Text6), GetParam().start_of_bc_x);
}

INSTANTIATE_TEST_SUITE_P(Fields, ThousandPasses,
                         ::testing::Values(Fields{"Default", "0"}, Fields{"COutside", "1000"}),
                         [](const ::testing::TestParamInfo<Fields>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace catena::testing
