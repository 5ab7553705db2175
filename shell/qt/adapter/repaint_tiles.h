// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What of a widget waits to be repainted, kept as square tiles of its area. A curve touches few
// tiles, so repainting them copies little more than the curve, where one rectangle around all
// that was drawn would often be the whole window; and a dot on a tile that already waits costs
// only a look-up.
#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace catena {

class RepaintTiles {
  public:
    static constexpr int kSide = 32;  // logical pixels

    // True when every tile of a widget of that size that the area touches waits already, so that
    // Add would give nothing; inline, for the dots of a pass, which mostly land on such tiles.
    bool AllWaiting(const QRect& area, QSize extent) const {
        if (extent != extent_) {
            return false;
        }
        const int left = std::max(area.left(), 0);
        const int top = std::max(area.top(), 0);
        const int right = std::min(area.right(), extent.width() - 1);
        const int bottom = std::min(area.bottom(), extent.height() - 1);
        if (left > right || top > bottom) {
            return true;
        }
        const auto first_column = static_cast<unsigned>(left) / kSide;
        const auto last_column = static_cast<unsigned>(right) / kSide;
        const auto first_row = static_cast<unsigned>(top) / kSide;
        const auto last_row = static_cast<unsigned>(bottom) / kSide;
        // A dot's area spans at most two tiles each way: its corners name them all.
        if (last_column - first_column <= 1 && last_row - first_row <= 1) {
            const std::uint8_t* upper = waiting_.data() + Index(0, first_row);
            const std::uint8_t* lower = waiting_.data() + Index(0, last_row);
            return upper[first_column] & upper[last_column] & lower[first_column] &
                   lower[last_column];
        }
        for (unsigned row = first_row; row <= last_row; ++row) {
            const std::uint8_t* tiles = waiting_.data() + Index(0, row);
            for (unsigned column = first_column; column <= last_column; ++column) {
                if (!tiles[column]) {
                    return false;
                }
            }
        }
        return true;
    }
    // The tiles of a widget of that size that the area touches and that did not wait yet, from
    // now on waiting: one rectangle for each run of them along a row of tiles, clipped to the
    // widget, valid until the next call. A new size starts afresh, with no tile waiting.
    const std::vector<QRect>& Add(const QRect& area, QSize extent);
    // All was repainted.
    void Clear();

  private:
    std::size_t Index(unsigned column, unsigned row) const {
        return std::size_t{row} * static_cast<std::size_t>(columns_) + column;
    }

    QSize extent_;
    int columns_ = 0;
    std::vector<std::uint8_t> waiting_;  // row by row, a byte a tile: a look-up is one load
    std::vector<QRect> added_;           // kept, so that a dot allocates nothing
};

}  // namespace catena
