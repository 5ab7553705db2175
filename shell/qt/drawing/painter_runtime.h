// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing drawn anew onto any Qt painter: a picture, a PDF page, a printer. Its points and lines
// land where the window's client area lands on the painter's device; on whole pixels they fill
// the very pixels that the screen fills.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

#include "shell/drawing_runtime.h"

namespace catena {

// Where the client area lands on the painter's device: its top-left corner there, and device
// units per logical pixel across and down. On whole pixels, dots and lines fall on the pixels
// that the screen fills, which needs the same whole number of device pixels across and down.
struct DrawingPlacement {
    QPointF origin;
    double across = 1;
    double down = 1;
    bool whole_pixels = false;
};

class PainterRuntime final : public DrawingRuntime {
  public:
    // The scale is set against the client area of that size, in logical pixels; the points and
    // lines are clipped to the client area as placed.
    PainterRuntime(QPainter& painter, QSizeF client, const DrawingPlacement& placement,
                   const QColor& foreground);

    void PSet(float x, float y, std::optional<Colour> colour) override;
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;

  private:
    QColor ColourOf(std::optional<Colour> colour) const {
        return colour ? QColor(colour->r, colour->g, colour->b) : foreground_;
    }
    QPointF Placed(float x, float y) const;

    QPainter& painter_;
    DrawingPlacement placement_;
    QColor foreground_;
    QRectF placed_;  // the client area on the device
};

}  // namespace catena
