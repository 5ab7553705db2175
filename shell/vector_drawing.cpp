// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/vector_drawing.h"

#include <algorithm>
#include <cmath>

#include "shell/file_output.h"
#include "shell/step_figure_style.h"

namespace catena {
namespace {

constexpr double kHundredths = 100;
// An average glyph of a sans-serif face, and its line spacing and ascent, in font sizes.
constexpr double kAverageAdvance = 0.55;
constexpr double kLineSpacing = 1.17;
constexpr double kAscent = 0.93;

// Characters, not bytes, of UTF-8 text.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }
    return count;
}

}  // namespace

long long Hundredths(double pixels) {
    return std::llround(pixels * kHundredths);
}

std::string Decimal(long long hundredths) {
    std::string text = hundredths < 0 ? "-" : "";
    const unsigned long long magnitude = hundredths < 0
                                             ? 0ULL - static_cast<unsigned long long>(hundredths)
                                             : static_cast<unsigned long long>(hundredths);
    const unsigned long long whole = magnitude / 100;
    const unsigned long long part = magnitude % 100;
    if (whole != 0 || part == 0) {
        text += std::to_string(whole);
    }
    if (part != 0) {
        text += '.';
        text += static_cast<char>('0' + part / 10);
        if (part % 10 != 0) {
            text += static_cast<char>('0' + part % 10);
        }
    }
    return text;
}

VectorDrawing::VectorDrawing(double width, double height, double basis_width, double basis_height,
                             const UserScale& final_scale, Colour foreground)
    : DrawingRuntime(basis_width, basis_height),
      width_(width),
      down_(final_scale.pixels_per_unit_x / final_scale.pixels_per_unit_y),
      foreground_(foreground) {
    if (!std::isfinite(down_) || down_ <= 0) {
        down_ = 1;
    }
    height_ = height * down_;
}

double VectorDrawing::Pen() const {
    // The pen keeps its width against the window's size, as the painter's page does.
    return DrawWidth() * std::sqrt(down_);
}

void VectorDrawing::PSet(float x, float y, std::optional<Colour> colour) {
    const double cx = X(x);
    const double cy = Y(y);
    const double pen = Pen();
    // Beyond the document nothing shows; not a number, nothing is drawn.
    if (!(cx + pen / 2 >= 0 && cx - pen / 2 <= width_ && cy + pen / 2 >= 0 &&
          cy - pen / 2 <= height_)) {
        return;
    }
    Into({colour.value_or(foreground_), Hundredths(pen)});
    Dot(cx, cy, pen);
}

void VectorDrawing::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    Segment line{X(x1), Y(y1), X(x2), Y(y2)};
    const double pen = Pen();
    const double length = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
    if (!std::isfinite(length)) {
        return;
    }
    if (length == 0) {
        PSet(x1, y1, colour);
        return;
    }
    // Square ends: half the pen further at each end, the stroke's own ends flat.
    const double ux = (line.x2 - line.x1) / length * pen / 2;
    const double uy = (line.y2 - line.y1) / length * pen / 2;
    line = {line.x1 - ux, line.y1 - uy, line.x2 + ux, line.y2 + uy};
    const auto inside = ClipSegment(line, {-pen, -pen, width_ + pen, height_ + pen});
    if (!inside) {
        return;
    }
    Into({colour.value_or(foreground_), Hundredths(pen)});
    Stroke(*inside);
}

void VectorDrawing::Into(const Run& run) {
    if (run_ == run) {
        return;
    }
    EndRun();
    run_ = run;
    BeginRun(run);
}

void VectorDrawing::EndRun() {
    if (run_) {
        CloseRun();
        run_.reset();
    }
}

std::pair<double, double> VectorDrawing::At(const PlacedFigure& placed,
                                            const ModelPoint& point) const {
    return {X(static_cast<float>(placed.origin.CX + point.x)),
            Y(static_cast<float>(placed.origin.CY - point.y))};
}

CaptionPlace VectorDrawing::Caption(const PlacedFigure& placed) const {
    const StepFigureSizes& size = kStepFigureSizes;
    const std::vector<std::string>& lines = placed.figure.caption;
    double widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, double(Characters(line)) * kAverageAdvance * size.text_pixels);
    }
    const double spacing = kLineSpacing * size.text_pixels;
    CaptionPlace place;
    place.width = widest + 2 * size.caption_padding;
    place.height = spacing * double(lines.size()) + 2 * size.caption_padding;
    place.left = X(0) + size.caption_margin;
    place.top = Y(static_cast<float>(2 * placed.origin.CY)) - size.caption_margin - place.height;
    place.text_left = place.left + size.caption_padding;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        place.baselines.push_back(place.top + size.caption_padding + kAscent * size.text_pixels +
                                  double(i) * spacing);
    }
    return place;
}

std::optional<std::string> SaveDocument(const std::string& path, const ReplayedPass& progress,
                                        const DocumentWriter& write) {
    FileOutput output(path);
    if (!output.Failed()) {
        // Once a write fails the rest is not worth making.
        const bool complete =
            write([&](std::string_view piece) { output.Write(piece); },
                  [&](const PassInputs& inputs, const PassRecord& pass, std::size_t passes) {
                      return !output.Failed() && (!progress || progress(inputs, pass, passes));
                  });
        if (!complete && !output.Failed()) {
            output.Abandon();
            return std::nullopt;
        }
    }
    if (const auto failure = output.Commit()) {
        return SaveFailure(path, *failure);
    }
    return std::nullopt;
}

}  // namespace catena
