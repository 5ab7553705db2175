// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/web_drawing.h"

#include <algorithm>
#include <cmath>

#include "shell/dot_placement.h"
#include "shell/web/page_colours.h"
#include "shell/web/page_glue.h"
#include "shell/web/twips.h"

namespace catena {
namespace {

int Form(FormId form) {
    return static_cast<int>(form);
}

}  // namespace

WebDrawing::WebDrawing(FormId form) : form_(form) {}

void WebDrawing::FitClientArea(Fit fit) {
    double width = 0;
    double height = 0;
    double ratio = 1;
    catena_page_client_area(Form(form_), &width, &height, &ratio);
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        ratio = 1;
    }
    int device_width = static_cast<int>(std::lround(width * ratio));
    int device_height = static_cast<int>(std::lround(height * ratio));
    if (fit == Fit::Grow && pixels_ && ratio == ratio_) {
        device_width = std::max(device_width, pixels_->Width());
        device_height = std::max(device_height, pixels_->Height());
    }
    client_width_ = width;
    client_height_ = height;
    if (!fitted_) {
        // Until a form sets its scale, a unit is a twip, as for any window of the runtime.
        const double pixels_per_twip = 1.0 / kTwipsPerCssPixel;
        scale_ = ScaleOfUnits(pixels_per_twip, pixels_per_twip, width, height);
        fitted_ = true;
    }
    const double previous_ratio = ratio_;
    device_width_ = device_width;
    device_height_ = device_height;
    ratio_ = ratio;
    dot_side_ = DotSide(draw_width_, ratio_);
    if (!pixels_ || (ratio == previous_ratio && pixels_->Width() == device_width &&
                     pixels_->Height() == device_height)) {
        return;
    }
    auto covering =
        std::make_unique<PixelCanvas>(device_width, device_height, page_colours::kWindow);
    // What is drawn keeps its place at the top-left corner, at the new ratio too.
    covering->Put(*pixels_, previous_ratio / ratio);
    pixels_ = std::move(covering);
    Changed();
}

PixelCanvas& WebDrawing::Canvas() {
    if (!pixels_) {
        pixels_ =
            std::make_unique<PixelCanvas>(device_width_, device_height_, page_colours::kWindow);
    }
    return *pixels_;
}

void WebDrawing::SetScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::Centimetres) {
        scale_ =
            ScaleOfCentimetres(kCssPixelsPerInch, kCssPixelsPerInch, client_width_, client_height_);
    }
    // A user scale keeps the present units until a width or height is written.
}

void WebDrawing::SetScaleWidth(float width) {
    scale_ = WithScaleWidth(scale_, width, client_width_);
}

void WebDrawing::SetScaleHeight(float height) {
    scale_ = WithScaleHeight(scale_, height, client_height_);
}

void WebDrawing::SetDrawWidth(int width) {
    draw_width_ = PenWidth(width);
    dot_side_ = DotSide(draw_width_, ratio_);
}

Colour WebDrawing::Pen(std::optional<Colour> colour) const {
    return colour.value_or(page_colours::kWindowText);
}

void WebDrawing::PSet(float x, float y, std::optional<Colour> colour) {
    Canvas().Dot(DeviceX(x), DeviceY(y), dot_side_, Pen(colour));
    Changed();
}

void WebDrawing::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    Canvas().Line(DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2), dot_side_, Pen(colour));
    Changed();
}

void WebDrawing::Cls() {
    // With nothing drawn, the drawing is all the window's colour already.
    if (pixels_) {
        pixels_->Fill(page_colours::kWindow);
        Changed();
    }
}

void WebDrawing::Changed() {
    if (!frame_asked_) {
        frame_asked_ = true;
        catena_page_request_frame();
    }
}

void WebDrawing::Present() {
    frame_asked_ = false;
    if (!pixels_) {
        return;
    }
    const PixelArea changed = pixels_->TakeChanged();
    if (changed.Empty()) {
        return;
    }
    catena_page_put_pixels(Form(form_), pixels_->Bytes().data(), pixels_->Width(),
                           pixels_->Height(), changed.left, changed.top, changed.right,
                           changed.bottom);
}

}  // namespace catena
