// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's drawing in the page: the pixels of its client area at the device's pixel ratio, drawn
// by the toolkit-free canvas as the desktop's surface places them, with the form's user scale
// and pen, and put on the form's canvas element once an animation frame, changed part only.
#pragma once

#include <memory>
#include <optional>

#include "shell/pixel_canvas.h"
#include "shell/runtime.h"
#include "shell/user_scale.h"
#include "shell/values.h"

namespace catena {

class WebDrawing {
  public:
    // No pixels until something is drawn: until then the canvas is left empty, and the form's
    // background, of the window's colour as the pixels would be, shows through it (a title card
    // never draws).
    explicit WebDrawing(FormId form);

    void SetScaleMode(ScaleMode mode);
    void SetScaleWidth(float width);
    void SetScaleHeight(float height);
    float ScaleWidth() const { return scale_.width; }
    float ScaleHeight() const { return scale_.height; }
    // Pen width in pixels, 1 to 3.
    void SetDrawWidth(int width);
    void PSet(float x, float y, std::optional<Colour> colour);
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour);
    void Cls();

    // The client area as the page has it now: the pixels cover it, what was drawn staying at
    // the top-left corner; the scale keeps its units until the form sets it again. While a
    // resize goes on the pixels only grow, so that a page made smaller and larger again keeps
    // its drawing; once it settles they fit the client area.
    enum class Fit { Grow, Trim };
    void FitClientArea(Fit fit = Fit::Trim);
    // Puts what changed since the last frame on the canvas.
    void Present();

    double Ratio() const { return ratio_; }
    double ClientWidth() const { return client_width_; }
    double ClientHeight() const { return client_height_; }
    const UserScale& Scale() const { return scale_; }

  private:
    double DeviceX(float x) const { return x * scale_.pixels_per_unit_x * ratio_; }
    double DeviceY(float y) const { return y * scale_.pixels_per_unit_y * ratio_; }
    Colour Pen(std::optional<Colour> colour) const;
    // A frame is asked for at the first change after one was shown.
    void Changed();
    // The pixels, made as large as the client area when first drawn on.
    PixelCanvas& Canvas();

    FormId form_;
    double client_width_ = 0;  // CSS pixels
    double client_height_ = 0;
    double ratio_ = 1;  // device pixels per CSS pixel
    std::unique_ptr<PixelCanvas> pixels_;
    UserScale scale_;
    int draw_width_ = 1;
    int dot_side_ = 1;
    bool frame_asked_ = false;
    bool fitted_ = false;
    int device_width_ = 0;  // the client area's, for pixels made later
    int device_height_ = 0;
};

}  // namespace catena
