// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing leaves the window: redrawn from its vector record onto any painter, as a PNG at a
// whole multiple of the window's pixels, as SVG and PDF in its true shape, or fitted to a
// rectangle for printing. Every output is drawn by RenderDrawing, so that each shows what the
// screen shows.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

#include <functional>

#include "shell/drawing_record.h"

namespace catena {

// Drawn over the drawing, never into it: the painter is in the device's coordinates, and the
// transform takes the user units of the scale in force onto them.
using DrawingOverlay = std::function<void(QPainter& painter, const QTransform& user_to_device)>;

// What is drawn and how it looked on screen.
struct DrawingView {
    const DrawingRecord* record = nullptr;
    QSize size;  // the window's client area, logical pixels
    QColor foreground;
    QColor background;
    DrawingOverlay overlay;  // drawn after the record, in the same coordinates; may be empty
};

// Where the client area lands on the painter's device: its top-left corner there, and device
// units per logical pixel across and down. On whole pixels, dots and lines fall on the pixels
// that the screen fills, which needs the same whole number of device pixels across and down.
struct DrawingPlacement {
    QPointF origin;
    double across = 1;
    double down = 1;
    bool whole_pixels = false;
};

// The background over the client area, then every call of the record, then the overlay.
void RenderDrawing(QPainter& painter, const DrawingView& view, const DrawingPlacement& placement);

// The drawing at scale times the window's logical pixels, redrawn dot by dot: at the window's
// pixel ratio it is the window's retained picture.
QImage DrawingImage(const DrawingView& view, int scale);

// The placement that puts the client area into the rectangle as large as it fits, centred, in
// its true shape: one user unit of the scale in force as long across as down.
DrawingPlacement TrueShapeIn(const DrawingView& view, const QRectF& target);
// The client area's size in its true shape, as wide as on screen.
QSizeF TrueShapeSize(const DrawingView& view);
// For printing: the drawing fitted to the rectangle in its true shape.
void RenderFitted(QPainter& painter, const DrawingView& view, const QRectF& target);

// The writers go through a temporary file beside the target that replaces it only once
// complete, so that a failed write leaves any file of that name as it was. Each gives, when it
// fails, an Italian message naming the file and the reason.
std::optional<QString> SavePng(const DrawingView& view, int scale, const QString& path);
std::optional<QString> SaveSvg(const DrawingView& view, const QString& path);
std::optional<QString> SavePdf(const DrawingView& view, const QString& path);

}  // namespace catena
