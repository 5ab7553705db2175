// What of a widget waits to be repainted, kept as square tiles of its area. A curve touches few
// tiles, so repainting them copies little more than the curve, where one rectangle around all
// that was drawn would often be the whole window; and a dot on a tile that already waits costs
// only a look-up.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace catena {

class RepaintTiles {
  public:
    static constexpr int kSide = 32;  // logical pixels

    // The tiles of a widget of that size that the area touches and that did not wait yet, from
    // now on waiting: one rectangle for each run of them along a row of tiles, clipped to the
    // widget, valid until the next call. A new size starts afresh, with no tile waiting.
    const std::vector<QRect>& Add(const QRect& area, QSize extent);
    // All was repainted.
    void Clear();

  private:
    std::vector<bool>::reference Waiting(int column, int row);

    QSize extent_;
    int columns_ = 0;
    std::vector<bool> waiting_;  // row by row
    std::vector<QRect> added_;   // kept, so that a dot allocates nothing
};

}  // namespace catena
