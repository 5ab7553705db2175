// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/legend_placement.h"

#include <QStyle>
#include <array>

namespace catena {
namespace {

// Room left between the legend and the controls or the windows beside it.
constexpr int kGap = 8;

struct Place {
    QRect room;  // where the legend's frame may lie
    Qt::Alignment corner;
};

}  // namespace

QRect PlaceLegend(const LegendSpace& space, QSize wanted, QSize least) {
    const QRect& client = space.client;
    const QRect& window = space.window;
    const QRect& screen = space.screen;
    const QSize frame(space.frame.left() + space.frame.right(),
                      space.frame.top() + space.frame.bottom());
    // Beside the plot window it hides nothing; over the drawing, its lower-left part, left of
    // and under the origin, is where passes draw least.
    const std::array<Place, 6> places{{
        {QRect(QPoint(window.right() + 1 + kGap, window.top()), screen.bottomRight()),
         Qt::AlignLeft | Qt::AlignTop},
        {QRect(QPoint(screen.left(), window.top()),
               QPoint(window.left() - 1 - kGap, screen.bottom())),
         Qt::AlignRight | Qt::AlignTop},
        {QRect(QPoint(window.left(), window.bottom() + 1 + kGap), screen.bottomRight()),
         Qt::AlignLeft | Qt::AlignTop},
        {QRect(QPoint(window.left(), screen.top()),
               QPoint(screen.right(), window.top() - 1 - kGap)),
         Qt::AlignLeft | Qt::AlignBottom},
        {QRect(QPoint(client.left(), space.controls.bottom() + 1 + kGap), client.bottomRight()),
         Qt::AlignLeft | Qt::AlignBottom},
        {QRect(QPoint(space.controls.right() + 1 + kGap, client.top()), client.bottomRight()),
         Qt::AlignRight | Qt::AlignBottom},
    }};
    Place chosen{screen, Qt::AlignRight | Qt::AlignBottom};
    for (const Place& place : places) {
        const QRect room = place.room.intersected(screen);
        if (room.width() >= least.width() + frame.width() &&
            room.height() >= least.height() + frame.height()) {
            chosen = {room, place.corner};
            break;
        }
    }
    const QSize size = (wanted + frame).boundedTo(chosen.room.size());
    const QRect outer = QStyle::alignedRect(Qt::LeftToRight, chosen.corner, size, chosen.room);
    return outer.marginsRemoved(space.frame);
}

}  // namespace catena
