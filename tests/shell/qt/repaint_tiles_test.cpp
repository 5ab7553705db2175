// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which tiles of a widget wait to be repainted after drawing.
#include "shell/qt/adapter/repaint_tiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace catena {
namespace {

constexpr int kSide = RepaintTiles::kSide;
const QSize kWidget(10 * kSide, 6 * kSide);

TEST(RepaintTilesTest, AreaTouchingTilesGivesOneRectanglePerRowRun) {
    RepaintTiles tiles;
    // From the middle of tile (1, 2) to the middle of tile (3, 3).
    const QRect area(kSide + 5, 2 * kSide + 5, 2 * kSide + 10, kSide);
    const std::vector<QRect> expected{QRect(kSide, 2 * kSide, 3 * kSide, kSide),
                                      QRect(kSide, 3 * kSide, 3 * kSide, kSide)};
    EXPECT_EQ(tiles.Add(area, kWidget), expected);
}

TEST(RepaintTilesTest, WaitingTilesAreNotGivenAgainUntilCleared) {
    RepaintTiles tiles;
    tiles.Add(QRect(kSide + 1, 1, 1, 1), kWidget);
    EXPECT_TRUE(tiles.Add(QRect(kSide + 20, 20, 3, 3), kWidget).empty());

    // A row across the waiting tile splits around it.
    const std::vector<QRect> around{QRect(0, 0, kSide, kSide), QRect(2 * kSide, 0, kSide, kSide)};
    EXPECT_EQ(tiles.Add(QRect(0, 0, 3 * kSide, 1), kWidget), around);

    tiles.Clear();
    const std::vector<QRect> again{QRect(kSide, 0, kSide, kSide)};
    EXPECT_EQ(tiles.Add(QRect(kSide + 1, 1, 1, 1), kWidget), again);
}

TEST(RepaintTilesTest, TilesAreClippedToTheWidget) {
    RepaintTiles tiles;
    const QSize odd(kSide + 10, kSide + 4);
    // Reaching past the widget's corner: the last tiles are cut to what the widget holds.
    const std::vector<QRect> expected{QRect(0, kSide, kSide + 10, 4)};
    EXPECT_EQ(tiles.Add(QRect(5, kSide + 1, 200, 200), odd), expected);
    EXPECT_TRUE(tiles.Add(QRect(-50, -50, 20, 20), odd).empty());
    EXPECT_TRUE(tiles.Add(QRect(), odd).empty());
}

TEST(RepaintTilesTest, NewSizeStartsWithNoTileWaiting) {
    RepaintTiles tiles;
    tiles.Add(QRect(0, 0, 1, 1), kWidget);
    const QSize larger(kWidget.width() + kSide, kWidget.height());
    const std::vector<QRect> expected{QRect(0, 0, kSide, kSide)};
    EXPECT_EQ(tiles.Add(QRect(0, 0, 1, 1), larger), expected);
}

}  // namespace
}  // namespace catena
