// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing leaves the window: drawn anew from what it is made of (its activations and the
// inputs of its passes) onto any painter, as a PNG at a whole multiple of the window's pixels, or
// fitted to a rectangle for printing, drawn by RenderDrawing so that each shows what the screen
// shows; as PDF and SVG in its true shape by the program's own writers. Each file is written as
// it is made.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "plot/drawing_model.h"
#include "plot/step_figure.h"
#include "shell/qt/drawing/painter_runtime.h"
#include "shell/user_scale.h"

namespace catena {

// Drawn over the drawing, never into it: the painter is in the device's coordinates, and the
// transform takes the user units of the scale in force onto them.
using DrawingOverlay = std::function<void(QPainter& painter, const QTransform& user_to_device)>;

// What is drawn and how it looked on screen.
struct DrawingView {
    std::vector<DrawingEntry> entries;  // a copy: the window may draw on while an output is made
    QSize size;                         // the window's client area, logical pixels
    // The client area when the scale in force was set, against which the passes are placed.
    QSize scale_basis;
    QColor foreground;
    QColor background;
    double dots_per_inch = 96;  // the window's logical pixels to the inch
    DrawingOverlay overlay;     // drawn after the drawing, in the same coordinates; may be empty
    std::optional<PlacedFigure> figure;  // what the overlay shows, for the writers of their own
};

// The user scale in force at the end of the drawing.
UserScale ScaleOf(const DrawingView& view);

// The background over the client area, then every pass drawn anew, then the overlay. False when
// the progress stopped it.
bool RenderDrawing(QPainter& painter, const DrawingView& view, const DrawingPlacement& placement,
                   const ReplayedPass& progress = {});

// The drawing at scale times the window's logical pixels, drawn dot by dot: at the window's pixel
// ratio it is the window's retained picture. Its resolution is the window's at 1, the same size
// on paper at any scale. Null when the progress stopped it.
QImage DrawingImage(const DrawingView& view, int scale, const ReplayedPass& progress = {});

// The placement that puts the client area into the rectangle as large as it fits, centred, in
// its true shape: one user unit of the scale in force as long across as down.
DrawingPlacement TrueShapeIn(const DrawingView& view, const QRectF& target);
// The client area's size in its true shape, as wide as on screen.
QSizeF TrueShapeSize(const DrawingView& view);
// For printing: the drawing fitted to the rectangle in its true shape.
bool RenderFitted(QPainter& painter, const DrawingView& view, const QRectF& target,
                  const ReplayedPass& progress = {});

// The writers write beside the target a file that replaces it only once complete, so that a
// failure, or a stop asked by the progress, leaves any file of that name as it was. Each gives,
// when it fails, an Italian message naming the file and the reason; a stop is no failure.
std::optional<QString> SavePng(const DrawingView& view, int scale, const QString& path,
                               const ReplayedPass& progress = {});
// By the program's own PDF and SVG writers, the overlay's figure drawn by them too.
std::optional<QString> SavePdf(const DrawingView& view, const QString& path,
                               const ReplayedPass& progress = {});
std::optional<QString> SaveSvg(const DrawingView& view, const QString& path,
                               const ReplayedPass& progress = {});
// The whole SVG document, for the clipboard.
QByteArray SvgOf(const DrawingView& view);

}  // namespace catena
