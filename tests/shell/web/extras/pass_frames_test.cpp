// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The last pass played a step a frame: before the first frame the picture is the drawing without
// its last pass, each frame adds a step's points, and the last frame is the whole drawing, at any
// ratio; a drawing without a pass has nothing to play.
#include "shell/web/extras/pass_frames.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/plot/explorer_fixture.h"

namespace catena {
namespace {

constexpr Colour kInk{0, 0, 0};
constexpr Colour kPaper{255, 255, 255};

bool Same(const PixelCanvas& a, const PixelCanvas& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Bytes().begin(), a.Bytes().end(), b.Bytes().begin());
}

class Frames : public ::testing::TestWithParam<int> {};

TEST_P(Frames, AddTheLastPassStepByStep) {
    const int ratio = GetParam();
    ExplorerPlot plot;
    plot.Activate();
    plot.Click("Command4");  // a second pass, the one played
    const auto entries = plot.window.Drawing().Entries();
    const PictureRequest whole{entries, 620, 450, 620, 450, kInk, kPaper};
    PictureRequest before = whole;
    before.entries = entries.first(entries.size() - 1);

    PassFrames frames(whole, ratio);
    EXPECT_EQ(frames.Count(), plot.window.LastPass().step_count);
    EXPECT_TRUE(Same(frames.Picture(), DrawingPicture(before, ratio)));
    std::vector<std::uint8_t> previous(frames.Picture().Bytes().begin(),
                                       frames.Picture().Bytes().end());
    int changing = 0;
    for (int i = 0; i < frames.Count(); ++i) {
        ASSERT_EQ(frames.Next(), i);
        const auto now = frames.Picture().Bytes();
        changing += !std::equal(now.begin(), now.end(), previous.begin());
        previous.assign(now.begin(), now.end());
    }
    // Most steps change pixels of the drawing: the pass is drawn as it goes.
    EXPECT_GT(changing, frames.Count() / 2);
    EXPECT_TRUE(Same(frames.Picture(), DrawingPicture(whole, ratio)));
    // Once all are drawn, the last again.
    EXPECT_EQ(frames.Next(), frames.Count() - 1);
    EXPECT_TRUE(Same(frames.Picture(), DrawingPicture(whole, ratio)));
}

INSTANTIATE_TEST_SUITE_P(Ratios, Frames, ::testing::Values(1, 2));

TEST(Frames, NothingToPlayWithoutAPass) {
    ExplorerPlot plot;
    EXPECT_FALSE(HasPassToReplay(plot.window.Drawing().Entries()));
    plot.Activate();
    EXPECT_TRUE(HasPassToReplay(plot.window.Drawing().Entries()));
}

}  // namespace
}  // namespace catena
