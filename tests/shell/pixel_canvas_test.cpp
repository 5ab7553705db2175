// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixel canvas on its own: where dots of each side land, Bresenham's lines with square ends,
// clipping of what lies partly or far outside, bad numbers, the pixels' bytes and what changed.
// Its agreement with the desktop's surface is tested beside the surface's own tests.
#include "shell/pixel_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace catena {
namespace {

constexpr Colour kPaper{255, 255, 255};
constexpr Colour kInk{0, 0, 128};

using Pixels = std::set<std::pair<int, int>>;

Pixels Inked(const PixelCanvas& canvas) {
    Pixels inked;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.At(x, y) == kInk) {
                inked.emplace(x, y);
            }
        }
    }
    return inked;
}

Pixels Square(int left, int top, int side) {
    Pixels square;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            square.emplace(x, y);
        }
    }
    return square;
}

struct DotCase {
    double x, y;
    int side;
    int left, top;  // of the square it fills
};

class DotPlacement : public ::testing::TestWithParam<DotCase> {};

// One pixel: the pixel that holds the point; two: the square whose centre is nearest to it; three:
// its pixel and the ring around it; wider ones, as at two or three device pixels per pixel, alike.
TEST_P(DotPlacement, FillsTheSquareCentredOnThePoint) {
    const DotCase c = GetParam();
    PixelCanvas canvas(40, 30, kPaper);
    canvas.Dot(c.x, c.y, c.side, kInk);
    EXPECT_EQ(Inked(canvas), Square(c.left, c.top, c.side)) << c.x << ", " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    EachSide, DotPlacement,
    ::testing::Values(DotCase{10.0, 5.0, 1, 10, 5}, DotCase{10.99, 5.5, 1, 10, 5},
                      DotCase{10.0, 5.0, 2, 9, 4}, DotCase{10.49, 5.5, 2, 9, 5},
                      DotCase{10.5, 5.99, 2, 10, 5}, DotCase{10.2, 5.7, 3, 9, 4},
                      DotCase{0.2, 0.2, 1, 0, 0}, DotCase{20.0, 15.0, 4, 18, 13},
                      DotCase{20.0, 15.0, 6, 17, 12},
                      // Wholly inside, up to the canvas's edges.
                      DotCase{1.0, 1.0, 3, 0, 0}, DotCase{39.99, 29.99, 1, 39, 29},
                      DotCase{38.5, 28.5, 3, 37, 27}, DotCase{39.0, 29.0, 2, 38, 28}));

TEST(PixelCanvasDot, IsClippedAtTheEdgesAndNothingFarOutsideOrNotANumber) {
    PixelCanvas canvas(40, 30, kPaper);
    canvas.Dot(-0.5, 29.5, 3, kInk);  // a corner of it on the canvas
    EXPECT_EQ(Inked(canvas), (Pixels{{0, 28}, {0, 29}}));
    canvas.Fill(kPaper);
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [x, y] : {std::pair{-1.0, 5.0}, std::pair{40.0, 5.0}, std::pair{5.0, 1e300},
                               std::pair{-1e300, -1e300}, std::pair{inf, 5.0},
                               std::pair{std::nan(""), 5.0}, std::pair{5.0, -inf}}) {
        canvas.Dot(x, y, 1, kInk);
    }
    EXPECT_TRUE(Inked(canvas).empty());
    canvas.Dot(5.0, 5.0, 0, kInk);
    EXPECT_TRUE(Inked(canvas).empty());
}

TEST(PixelCanvasLine, RunsFromDotToDotWithOnePixelAStepAlongItsLongerAxis) {
    PixelCanvas canvas(40, 30, kPaper);
    canvas.Line(2.5, 3.5, 12.5, 7.5, 1, kInk);
    const Pixels inked = Inked(canvas);
    EXPECT_EQ(inked.size(), 11u);  // one pixel per column from 2 to 12
    EXPECT_TRUE(inked.contains({2, 3}));
    EXPECT_TRUE(inked.contains({12, 7}));
    // Every pixel within half a pixel of the line through the two pixels' centres.
    for (const auto& [x, y] : inked) {
        EXPECT_LE(std::abs((y - 3) - (x - 2) * 0.4), 0.5) << x << ", " << y;
    }
    // The same pixels drawn the other way.
    canvas.Fill(kPaper);
    canvas.Line(12.5, 7.5, 2.5, 3.5, 1, kInk);
    EXPECT_EQ(Inked(canvas), inked);
}

TEST(PixelCanvasLine, IsAsWideAsThePenAndReachesAsFarAsTheDotsAtItsEnds) {
    for (const int side : {1, 2, 3}) {
        PixelCanvas canvas(40, 30, kPaper);
        canvas.Line(5.0, 10.0, 25.0, 10.0, side, kInk);
        PixelCanvas dots(40, 30, kPaper);
        dots.Dot(5.0, 10.0, side, kInk);
        dots.Dot(25.0, 10.0, side, kInk);
        const Pixels inked = Inked(canvas);
        const Pixels left = Square(5 - side / 2, 10 - side / 2, side);
        EXPECT_EQ(inked.size(), std::size_t(21 + side - 1) * side) << side;
        for (const auto& pixel : Inked(dots)) {
            EXPECT_TRUE(inked.contains(pixel)) << side;
        }
        EXPECT_TRUE(inked.contains(*left.begin())) << side;
    }
}

TEST(PixelCanvasLine, FromFarOutsideDrawsItsPartOnTheCanvasOnly) {
    PixelCanvas canvas(40, 30, kPaper);
    canvas.Line(-1e30, 10.5, 1e30, 10.5, 1, kInk);
    EXPECT_EQ(Inked(canvas), [] {
        Pixels row;
        for (int x = 0; x < 40; ++x) {
            row.emplace(x, 10);
        }
        return row;
    }());
    canvas.Fill(kPaper);
    canvas.Line(-100, -100, -50, 500, 3, kInk);  // misses the canvas
    canvas.Line(std::nan(""), 1, 5, 5, 1, kInk);
    canvas.Line(1, 1, 5, std::numeric_limits<double>::infinity(), 1, kInk);
    EXPECT_TRUE(Inked(canvas).empty());
    canvas.Line(7.5, 7.5, 7.5, 7.5, 2, kInk);  // of no length: its dot
    EXPECT_EQ(Inked(canvas), Square(7, 7, 2));
}

TEST(PixelCanvas, BytesAreRedGreenBlueAndOpaqueAlphaRowByRow) {
    PixelCanvas canvas(3, 2, kPaper);
    canvas.Dot(2.5, 1.5, 1, Colour{10, 20, 30});
    ASSERT_EQ(canvas.Bytes().size(), 3u * 2 * 4);
    EXPECT_EQ(canvas.Bytes()[(1 * 3 + 2) * 4 + 0], 10);
    EXPECT_EQ(canvas.Bytes()[(1 * 3 + 2) * 4 + 1], 20);
    EXPECT_EQ(canvas.Bytes()[(1 * 3 + 2) * 4 + 2], 30);
    EXPECT_EQ(canvas.Bytes()[(1 * 3 + 2) * 4 + 3], 255);
    EXPECT_EQ(canvas.Bytes()[3], 255);
    EXPECT_EQ(canvas.At(0, 0), kPaper);
}

TEST(PixelCanvas, TakeChangedGivesWhatWasDrawnOnSinceTheLastTime) {
    PixelCanvas canvas(40, 30, kPaper);
    EXPECT_EQ(canvas.TakeChanged(), (PixelArea{0, 0, 40, 30}));  // the first fill
    EXPECT_TRUE(canvas.TakeChanged().Empty());
    canvas.Dot(10, 5, 3, kInk);
    canvas.Line(20.5, 20.5, 30.5, 25.5, 1, kInk);
    EXPECT_EQ(canvas.TakeChanged(), (PixelArea{9, 4, 31, 26}));
    canvas.Dot(-10, 5, 1, kInk);  // nothing of it on the canvas
    EXPECT_TRUE(canvas.TakeChanged().Empty());
    canvas.Dot(39.9, 29.9, 3, kInk);
    EXPECT_EQ(canvas.TakeChanged(), (PixelArea{38, 28, 40, 30}));
}

TEST(PixelCanvas, PutKeepsAPicturesPixelsAtTheTopLeftAtAnyScale) {
    PixelCanvas picture(4, 3, kPaper);
    picture.Dot(1.5, 0.5, 1, kInk);
    picture.Dot(2.5, 2.5, 1, kInk);
    picture.Dot(3.5, 2.5, 1, kInk);

    PixelCanvas larger(6, 4, Colour{1, 2, 3});
    larger.TakeChanged();
    larger.Put(picture, 1);
    EXPECT_EQ(Inked(larger), (Pixels{{1, 0}, {2, 2}, {3, 2}}));
    EXPECT_EQ(larger.At(5, 3), (Colour{1, 2, 3}));  // beyond the picture, as it was
    EXPECT_EQ(larger.TakeChanged(), (PixelArea{0, 0, 4, 3}));

    PixelCanvas smaller(2, 2, kPaper);
    smaller.Put(picture, 1);
    EXPECT_EQ(Inked(smaller), (Pixels{{1, 0}}));

    // Twice as many pixels a side: each of the picture's becomes a square of four.
    PixelCanvas doubled(8, 6, kPaper);
    doubled.Put(picture, 0.5);
    Pixels squares = Square(2, 0, 2);
    squares.merge(Square(4, 4, 2));
    squares.merge(Square(6, 4, 2));
    EXPECT_EQ(Inked(doubled), squares);

    // Half as many: every other one of the picture's.
    PixelCanvas halved(2, 2, kPaper);
    halved.Put(picture, 2);
    EXPECT_EQ(Inked(halved), (Pixels{{1, 1}}));

    PixelCanvas unchanged(4, 3, kPaper);
    unchanged.TakeChanged();
    unchanged.Put(picture, std::numeric_limits<double>::quiet_NaN());
    unchanged.Put(picture, 0);
    EXPECT_TRUE(unchanged.TakeChanged().Empty());
}

TEST(PixelCanvas, SizeIsHeldWithinTheDesktopsBounds) {
    EXPECT_EQ(PixelCanvas(-5, 10, kPaper).Width(), 0);
    const PixelCanvas wide(100000, 10, kPaper);
    EXPECT_EQ(wide.Width(), PixelCanvas::kLargestSide);
    EXPECT_EQ(wide.Height(), 10);
    const PixelCanvas large(16384, 16384, kPaper);
    EXPECT_LE(static_cast<long long>(large.Width()) * large.Height(), PixelCanvas::kLargestPixels);
    EXPECT_EQ(large.Width(), 8192);
    EXPECT_EQ(large.Bytes().size(), std::size_t(8192) * 8192 * 4);
}

}  // namespace
}  // namespace catena
