// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/extras/drawing_picture.h"

#include "shell/dot_placement.h"

namespace catena {

PixelDrawing::PixelDrawing(PixelCanvas& canvas, double client_width, double client_height,
                           int ratio, Colour foreground)
    : DrawingRuntime(client_width, client_height),
      canvas_(canvas),
      ratio_(ratio),
      foreground_(foreground) {}

void PixelDrawing::PSet(float x, float y, std::optional<Colour> colour) {
    canvas_.Dot(x * Scale().pixels_per_unit_x * ratio_, y * Scale().pixels_per_unit_y * ratio_,
                DotSide(DrawWidth(), ratio_), colour.value_or(foreground_));
}

void PixelDrawing::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    const UserScale& s = Scale();
    canvas_.Line(x1 * s.pixels_per_unit_x * ratio_, y1 * s.pixels_per_unit_y * ratio_,
                 x2 * s.pixels_per_unit_x * ratio_, y2 * s.pixels_per_unit_y * ratio_,
                 DotSide(DrawWidth(), ratio_), colour.value_or(foreground_));
}

PixelCanvas DrawingPicture(const PictureRequest& request, int ratio) {
    PixelCanvas canvas(request.width * ratio, request.height * ratio, request.background);
    // The scale is set against the client area when it was set, as on screen; the canvas may be
    // smaller than asked, and what falls beyond it is clipped.
    PixelDrawing drawing(canvas, request.basis_width, request.basis_height, ratio,
                         request.foreground);
    ReplayDrawing(request.entries, drawing);
    return canvas;
}

}  // namespace catena
