// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing drawn anew into a pixel canvas at a whole number of device pixels to a logical
// pixel, its dots and lines where the screen's canvas puts them at that pixel ratio: the page's
// PNG at 1, 2 or 4 times the drawing's pixels, and its copy on the clipboard.
#pragma once

#include <optional>
#include <span>

#include "plot/drawing_model.h"
#include "shell/drawing_runtime.h"
#include "shell/pixel_canvas.h"

namespace catena {

class PixelDrawing final : public DrawingRuntime {
  public:
    // The scale is set against the client area of that size in logical pixels; the canvas must
    // be that size times `ratio`.
    PixelDrawing(PixelCanvas& canvas, double client_width, double client_height, int ratio,
                 Colour foreground);

    void PSet(float x, float y, std::optional<Colour> colour) override;
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;

  private:
    PixelCanvas& canvas_;
    int ratio_;
    Colour foreground_;
};

// What a picture of the drawing is made from: its entries, the client area now and when its
// scale was set, in logical pixels, and its colours.
struct PictureRequest {
    std::span<const DrawingEntry> entries;
    int width = 0, height = 0;
    double basis_width = 0, basis_height = 0;
    Colour foreground;
    Colour background;
};

// The drawing at `ratio` times the client area's pixels, as large as a canvas may be.
PixelCanvas DrawingPicture(const PictureRequest& request, int ratio);

}  // namespace catena
