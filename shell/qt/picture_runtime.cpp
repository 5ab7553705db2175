// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/picture_runtime.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/qt/drawing_raster.h"

namespace catena {
namespace {

// Centimetres at the logical pixels of a window measured at 96 dots per inch.
constexpr double kPixelsPerCentimetre = 96 / 2.54;

}  // namespace

PictureRuntime::PictureRuntime(QSize size, QColor foreground, QColor background)
    : picture_(size, QImage::Format_RGB32), foreground_(foreground), background_(background) {
    // A new QImage holds undefined pixels until it is filled.
    picture_.fill(background_);
    // Until a scale is set, one unit is one pixel on both axes.
    scale_ = {static_cast<float>(size.width()), static_cast<float>(size.height()), 1, 1};
}

void PictureRuntime::SetScaleMode(ScaleMode mode) {
    // Only centimetres change the scale; another mode leaves it as it was. A picture 96 pixels
    // wide becomes 2.54 units wide.
    if (mode == ScaleMode::Centimetres) {
        scale_ = {static_cast<float>(picture_.width() / kPixelsPerCentimetre),
                  static_cast<float>(picture_.height() / kPixelsPerCentimetre),
                  kPixelsPerCentimetre, kPixelsPerCentimetre};
    }
}

void PictureRuntime::SetScaleWidth(float width) {
    // A zero, negative or non-finite width is ignored and the former scale stays, as the width
    // divides below. A width of 10 on 640 pixels gives 64 pixels per unit; the vertical scale is
    // not touched.
    if (std::isfinite(width) && width > 0) {
        scale_.width = width;
        scale_.pixels_per_unit_x = picture_.width() / static_cast<double>(width);
    }
}

void PictureRuntime::SetScaleHeight(float height) {
    if (std::isfinite(height) && height > 0) {
        scale_.height = height;
        scale_.pixels_per_unit_y = picture_.height() / static_cast<double>(height);
    }
}

void PictureRuntime::SetDrawWidth(int width) {
    // Widths outside 1 to 3 take the nearest limit: 0 becomes 1 and 5 becomes 3.
    draw_width_ = std::clamp(width, 1, 3);
}

QRgb PictureRuntime::PenColour(std::optional<Colour> colour) const {
    return colour ? qRgb(colour->r, colour->g, colour->b) : foreground_.rgb();
}

void PictureRuntime::PSet(float x, float y, std::optional<Colour> colour) {
    // The rows and columns below are written with no further check, so this rectangle must lie
    // inside the picture.
    const QRect dot =
        DotPixels(Place(scale_, x, y, 1, 1), DotSide(draw_width_, 1), picture_.size());
    if (dot.isEmpty()) {
        return;
    }
    const QRgb pixel = PenColour(colour);
    for (int row = dot.top(); row <= dot.bottom(); ++row) {
        // Format_RGB32 stores each pixel as one 32-bit QRgb, which this cast relies on; another
        // image format would break it.
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(row));
        // QRect's right edge is inclusive while std::fill stops before its end, hence the + 1: a
        // dot from 4 to 6 fills three pixels.
        std::fill(line + dot.left(), line + dot.right() + 1, pixel);
    }
}

void PictureRuntime::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    const QLineF line(Place(scale_, x1, y1, 1, 1), Place(scale_, x2, y2, 1, 1));
    const double pen = draw_width_;
    // Points that are not finite are dropped before any clipping or painting is tried with them.
    if (!IsFinite(line.p1()) || !IsFinite(line.p2())) {
        return;
    }
    // The bounds are widened by the pen's width, so a line running just outside the picture still
    // shows the part of its thickness that reaches in. With a pen of 3, a picture 100 pixels wide
    // is clipped from -3 to 103.
    const auto inside = LineInside(line, QRectF(picture_.rect()).adjusted(-pen, -pen, pen, pen));
    if (!inside) {
        return;
    }
    QPainter painter(&picture_);
    painter.setPen(LinePen(QColor::fromRgb(PenColour(colour)), pen));
    painter.drawLine(*inside);
}

void PictureRuntime::Cls() {
    // Only the pixels are reset; the scale and the draw width carry on.
    picture_.fill(background_);
}

}  // namespace catena
