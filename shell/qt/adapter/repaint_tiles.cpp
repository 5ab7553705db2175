// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/repaint_tiles.h"

namespace catena {
namespace {

// Keeps a grid of tiles that wait for repainting and gives back only the newly marked ones. Add
// rebuilds the grid when the size changes, clips the area, then marks and merges tiles row by row;
// Clear unmarks them all. Rounding up here keeps a partial last tile: 100 pixels give (100 + 31) /
// 32 = 4.
int TilesFor(int pixels) {
    return pixels > 0 ? (pixels + RepaintTiles::kSide - 1) / RepaintTiles::kSide : 0;
}

}  // namespace

const std::vector<QRect>& RepaintTiles::Add(const QRect& area, QSize extent) {
    if (extent != extent_) {
        extent_ = extent;
        columns_ = TilesFor(extent.width());
        waiting_.assign(static_cast<std::size_t>(columns_) *
                            static_cast<std::size_t>(TilesFor(extent.height())),
                        0);
    }
    added_.clear();
    const QRect widget(QPoint(0, 0), extent_);
    // Clipping comes before the divisions: a coordinate outside the widget would index outside
    // waiting_.
    const QRect inside = area & widget;
    if (inside.isEmpty()) {
        return added_;
    }
    const int first_column = inside.left() / kSide;
    const int last_column = inside.right() / kSide;
    for (int row = inside.top() / kSide; row <= inside.bottom() / kSide; ++row) {
        std::uint8_t* tiles = waiting_.data() + Index(0, static_cast<unsigned>(row));
        for (int column = first_column; column <= last_column; ++column) {
            if (tiles[column]) {
                continue;
            }
            // With columns 0 to 3 touched and 1 already waiting, the runs are 0 and 2 to 3. The
            // outer loop's increment skips the column that ended the run, which needs no marking.
            const int run_start = column;
            for (; column <= last_column && !tiles[column]; ++column) {
                tiles[column] = 1;
            }
            added_.push_back(
                QRect(run_start * kSide, row * kSide, (column - run_start) * kSide, kSide) &
                widget);
        }
    }
    return added_;
}

void RepaintTiles::Clear() {
    std::fill(waiting_.begin(), waiting_.end(), 0);
}

}  // namespace catena
