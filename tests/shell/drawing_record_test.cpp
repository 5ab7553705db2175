// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The vector record of a drawing: every point and line since the last Cls, in order, with its pen,
// its colour or the foreground mark, and the user scale in force when it was drawn.
#include "shell/drawing_record.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <vector>

namespace catena {
namespace {

using Kind = DrawnCall::Kind;

constexpr UserScale kScreen{600, 450, 1.25, 1.5};
constexpr UserScale kTaller{600, 600, 1.25, 1.125};

struct Seen {
    Kind kind;
    float x1, y1, x2, y2;
    int pen_width;
    std::optional<Colour> colour;
    UserScale scale;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen> Calls(const DrawingRecord& record) {
    std::vector<Seen> seen;
    record.ForEach([&](const DrawnCall& call) {
        seen.push_back({call.kind, call.x1, call.y1, call.x2, call.y2, call.pen_width, call.colour,
                        *call.scale});
    });
    return seen;
}

TEST(DrawingRecordTest, KeepsEveryCallInOrderWithItsScalePenAndColour) {
    DrawingRecord record;
    record.SetScale(kScreen);
    record.AddLine(310, 0, 310, 450, 2, std::nullopt);
    record.AddPoint(334.66f, 189.78f, 2, Colour{0, 0, 128});
    record.SetScale(kTaller);
    record.AddPoint(-1e30f, 7.5f, 3, Colour{255, 255, 0});
    record.AddLine(0, 300, 600, 300, 1, Colour{1, 2, 3});

    const std::vector<Seen> expected{
        {Kind::Line, 310, 0, 310, 450, 2, std::nullopt, kScreen},
        {Kind::Point, 334.66f, 189.78f, 0, 0, 2, Colour{0, 0, 128}, kScreen},
        {Kind::Point, -1e30f, 7.5f, 0, 0, 3, Colour{255, 255, 0}, kTaller},
        {Kind::Line, 0, 300, 600, 300, 1, Colour{1, 2, 3}, kTaller},
    };
    EXPECT_EQ(Calls(record), expected);
    EXPECT_EQ(record.Calls(), 4u);
    EXPECT_EQ(record.Scale(), kTaller);
}

TEST(DrawingRecordTest, PenWidthsAreHeldWithinOneToThree) {
    DrawingRecord record;
    record.AddPoint(1, 1, -5, std::nullopt);
    record.AddPoint(1, 1, 99, std::nullopt);
    const std::vector<Seen> seen = Calls(record);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].pen_width, 1);
    EXPECT_EQ(seen[1].pen_width, 3);
}

TEST(DrawingRecordTest, ClearEmptiesItAndKeepsTheScaleInForce) {
    DrawingRecord record;
    record.SetScale(kScreen);
    for (int i = 0; i < 100'000; ++i) {
        record.AddPoint(float(i), 1, 2, Colour{0, 0, 128});
    }
    record.Clear();
    EXPECT_TRUE(Calls(record).empty());
    EXPECT_EQ(record.Calls(), 0u);
    EXPECT_EQ(record.Bytes(), DrawingRecord().Bytes());
    record.AddPoint(5, 6, 1, std::nullopt);
    const std::vector<Seen> expected{{Kind::Point, 5, 6, 0, 0, 1, std::nullopt, kScreen}};
    EXPECT_EQ(Calls(record), expected);
}

// A pass draws about a thousand points; the record keeps each in three words, and a scale that
// is written as a width and then a height, with nothing drawn between, in one entry. 100,000
// points span several blocks.
TEST(DrawingRecordTest, PointsTakeTwelveBytesAndUnusedScalesNothing) {
    DrawingRecord record;
    const std::size_t empty = record.Bytes();
    for (int pass = 0; pass < 100; ++pass) {
        record.SetScale({600, 0, 1.25, 1});
        record.SetScale(kScreen);
    }
    EXPECT_EQ(record.Bytes(), empty);
    constexpr std::size_t kPoints = 100'000;
    for (std::size_t i = 0; i < kPoints; ++i) {
        record.AddPoint(float(i), 1, 2, Colour{0, 0, 128});
    }
    // Beyond what the points need, at most one block of 64 KiB and the list of blocks.
    EXPECT_GE(record.Bytes(), 12 * kPoints);
    EXPECT_LE(record.Bytes(), 12 * kPoints + empty + 65536 + 1024);
}

// The page faults of the program so far that found the page without reading a file: the first
// touches of fresh memory.
long FreshPagesTouched() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Points numbered from first on, about as many words as the first block holds once the scale is
// in it, so that a second such drawing does not fit in what is left of it.
constexpr int kBurstPoints = 5000;

void AddBurst(DrawingRecord& record, int first) {
    for (int i = first; i < first + kBurstPoints; ++i) {
        record.AddPoint(float(i), 1, 2, Colour{0, 0, 128});
    }
}

// Once room is prepared, a drawing like the last one writes only into memory that is there
// already, the block after the full one included; an idle moment with nothing drawn keeps that
// room, and the calls stay as they were. Run on its own, as ctest runs each case, the record's
// blocks are fresh memory, which the drawing would otherwise touch first.
TEST(DrawingRecordTest, ADrawingLikeTheLastFindsItsMemoryReady) {
    DrawingRecord record;
    AddBurst(record, 0);
    const std::size_t one_block = record.Bytes();
    record.PrepareRoomLikeTheLast();
    record.PrepareRoomLikeTheLast();
    // The second block, and room for it in the list of blocks.
    EXPECT_GE(record.Bytes(), one_block + 65536);
    EXPECT_LT(record.Bytes(), one_block + 65536 + 1024);
    const std::size_t prepared = record.Bytes();
    ASSERT_EQ(record.Calls(), std::size_t(kBurstPoints));

    const long touched_before = FreshPagesTouched();
    AddBurst(record, kBurstPoints);
    EXPECT_EQ(FreshPagesTouched(), touched_before);

    EXPECT_EQ(record.Bytes(), prepared);
    const std::vector<Seen> seen = Calls(record);
    ASSERT_EQ(seen.size(), std::size_t(2 * kBurstPoints));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        ASSERT_EQ(seen[i].x1, float(i)) << "call " << i;
    }
}

TEST(DrawingRecordTest, ClearLetsThePreparedRoomGo) {
    DrawingRecord record;
    AddBurst(record, 0);
    record.PrepareRoomLikeTheLast();
    record.Clear();
    EXPECT_EQ(record.Bytes(), DrawingRecord().Bytes());
    EXPECT_TRUE(Calls(record).empty());
}

}  // namespace
}  // namespace catena
