// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing/painter_runtime.h"

#include <cmath>

#include "shell/qt/drawing/drawing_raster.h"

namespace catena {

PainterRuntime::PainterRuntime(QPainter& painter, QSizeF client, const DrawingPlacement& placement,
                               const QColor& foreground)
    : DrawingRuntime(client.width(), client.height()),
      painter_(painter),
      placement_(placement),
      foreground_(foreground),
      placed_(placement.origin,
              QSizeF(client.width() * placement.across, client.height() * placement.down)) {}

// On whole pixels, relative to the client area's corner, as the screen's picture holds it.
QPointF PainterRuntime::Placed(float x, float y) const {
    return Place(Scale(), x, y, placement_.across, placement_.down);
}

void PainterRuntime::PSet(float x, float y, std::optional<Colour> colour) {
    const QPointF at = Placed(x, y);
    if (!IsFinite(at)) {
        return;
    }
    if (placement_.whole_pixels) {
        // Dots on the pixels that the screen fills: the same centre, side and clipping.
        const int side = DotSide(DrawWidth(), placement_.across);
        painter_.fillRect(
            DotPixels(at, side, placed_.size().toSize()).translated(placement_.origin.toPoint()),
            ColourOf(colour));
        return;
    }
    // Squares exactly where they fall; the pen keeps its width against the window's size.
    const double pen = DrawWidth() * std::sqrt(placement_.across * placement_.down);
    painter_.fillRect(QRectF(placement_.origin + at - QPointF(pen, pen) / 2, QSizeF(pen, pen)),
                      ColourOf(colour));
}

void PainterRuntime::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    const QPointF p1 = Placed(x1, y1);
    const QPointF p2 = Placed(x2, y2);
    if (!IsFinite(p1) || !IsFinite(p2)) {
        return;
    }
    const double pen = placement_.whole_pixels
                           ? DrawWidth() * placement_.across
                           : DrawWidth() * std::sqrt(placement_.across * placement_.down);
    const QRectF area = QRectF(QPointF(0, 0), placed_.size()).adjusted(-pen, -pen, pen, pen);
    if (const auto inside = LineInside(QLineF(p1, p2), area)) {
        painter_.setPen(LinePen(ColourOf(colour), pen));
        painter_.drawLine(inside->translated(placement_.origin));
    }
}

}  // namespace catena
