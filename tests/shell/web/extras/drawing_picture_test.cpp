// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's picture of a drawing at 1, 2 and 4 times its pixels: drawn anew from the drawing's
// entries, it holds the pixels that the calls of the live pass put on a canvas at that pixel
// ratio, scale, pen and colours included; a window resized after its scale was set keeps the
// scale's basis; a picture too large for a canvas is held to a canvas's bounds.
#include "shell/web/extras/drawing_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/dot_placement.h"
#include "tests/plot/explorer_fixture.h"

namespace catena {
namespace {

constexpr Colour kInk{0, 0, 0};
constexpr Colour kPaper{255, 255, 255};

// The recorded calls drawn straight onto a canvas, as a screen of that client area would.
PixelCanvas DrawnLive(const std::vector<RecordedCall>& calls, double basis_w, double basis_h,
                      int width, int height, int ratio) {
    PixelCanvas canvas(width * ratio, height * ratio, kPaper);
    double across = 1, down = 1;
    int pen = 1;
    for (const RecordedCall& call : calls) {
        switch (call.kind) {
            case RecordedCall::Kind::Scale:
                across = basis_w / call.x1 * ratio;
                down = basis_h / call.y1 * ratio;
                break;
            case RecordedCall::Kind::Width:
                pen = std::clamp(call.width, 1, 3);
                break;
            case RecordedCall::Kind::PSet:
                canvas.Dot(call.x1 * across, call.y1 * down, DotSide(pen, ratio),
                           call.colour.value_or(kInk));
                break;
            case RecordedCall::Kind::Line:
                canvas.Line(call.x1 * across, call.y1 * down, call.x2 * across, call.y2 * down,
                            DotSide(pen, ratio), call.colour.value_or(kInk));
                break;
            default:
                break;
        }
    }
    return canvas;
}

struct PictureCase {
    int ratio;
    int width, height;  // the client area now
    double basis_w, basis_h;
};

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, HoldsThePixelsOfTheLivePass) {
    const PictureCase c = GetParam();
    ExplorerPlot plot;
    plot.Activate();
    plot.Click("Command4");  // the first-level lines, as a second pass
    const PixelCanvas picture = DrawingPicture(
        {plot.window.Drawing().Entries(), c.width, c.height, c.basis_w, c.basis_h, kInk, kPaper},
        c.ratio);
    const PixelCanvas live =
        DrawnLive(plot.runtime.calls, c.basis_w, c.basis_h, c.width, c.height, c.ratio);
    ASSERT_EQ(picture.Width(), c.width * c.ratio);
    ASSERT_EQ(picture.Height(), c.height * c.ratio);
    EXPECT_TRUE(std::equal(picture.Bytes().begin(), picture.Bytes().end(), live.Bytes().begin(),
                           live.Bytes().end()));
    // Drawn on: more than the axes' pixels differ from the paper.
    const auto inked = std::count_if(picture.Bytes().begin(), picture.Bytes().end(),
                                     [](std::uint8_t b) { return b != 255; });
    EXPECT_GT(inked, 1000 * c.ratio);
}

INSTANTIATE_TEST_SUITE_P(Ratios, Picture,
                         ::testing::Values(PictureCase{1, 620, 450, 620, 450},
                                           PictureCase{2, 620, 450, 620, 450},
                                           PictureCase{4, 620, 450, 620, 450},
                                           PictureCase{2, 500, 300, 620, 450}));

TEST(Picture, HeldToACanvasBounds) {
    ExplorerPlot plot;
    plot.Activate();
    const PixelCanvas picture = DrawingPicture(
        {plot.window.Drawing().Entries(), 10000, 8000, 10000, 8000, kInk, kPaper}, 4);
    EXPECT_LE(picture.Width(), PixelCanvas::kLargestSide);
    EXPECT_LE(double(picture.Width()) * picture.Height(), double(PixelCanvas::kLargestPixels));
    EXPECT_GT(picture.Width(), 0);
}

}  // namespace
}  // namespace catena
