// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/drawing_runtime.h"

#include "shell/dot_placement.h"
#include "shell/file_output.h"

namespace catena {
namespace {

// Centimetres on a window of the usual 96 logical pixels to the inch; the plot window sets its
// width and height right after, which fix the scale whatever this gives.
constexpr double kPixelsPerInch = 96;

}  // namespace

DrawingRuntime::DrawingRuntime(double client_width, double client_height)
    : client_width_(client_width),
      client_height_(client_height),
      scale_(ScaleOfUnits(1, 1, client_width, client_height)) {}

void DrawingRuntime::SetScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::Centimetres) {
        scale_ = ScaleOfCentimetres(kPixelsPerInch, kPixelsPerInch, client_width_, client_height_);
    }
}

void DrawingRuntime::SetScaleWidth(float width) {
    scale_ = WithScaleWidth(scale_, width, client_width_);
}

void DrawingRuntime::SetScaleHeight(float height) {
    scale_ = WithScaleHeight(scale_, height, client_height_);
}

void DrawingRuntime::SetDrawWidth(int width) {
    draw_width_ = PenWidth(width);
}

std::string SaveFailure(const std::string& path, const std::string& reason) {
    return "Impossibile salvare il disegno in " + QuotedPath(path) + ": " + reason + ".";
}

}  // namespace catena
