// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pixel_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

#include "shell/line_clip.h"

namespace catena {
namespace {

std::pair<int, int> WithinBounds(int width, int height) {
    width = std::clamp(width, 0, PixelCanvas::kLargestSide);
    height = std::clamp(height, 0, PixelCanvas::kLargestSide);
    const double pixels = double(width) * height;
    if (pixels > PixelCanvas::kLargestPixels) {
        const double shrink = std::sqrt(PixelCanvas::kLargestPixels / pixels);
        width = int(width * shrink);
        height = int(height * shrink);
    }
    return {width, height};
}

int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, Colour background) {
    std::tie(width_, height_) = WithinBounds(width, height);
    size_ = std::size_t(width_) * std::size_t(height_) * kBytesPerPixel;
    bytes_.reset(new std::uint8_t[size_]);
    Fill(background);
}

Colour PixelCanvas::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes_[(std::size_t(y) * width_ + x) * kBytesPerPixel];
    return {pixel[0], pixel[1], pixel[2]};
}

void PixelCanvas::Fill(Colour colour) {
    FillInside({0, 0, width_, height_}, PixelWord(colour));
}

void PixelCanvas::FillArea(const PixelArea& wanted, Colour colour) {
    const PixelArea area{std::max(wanted.left, 0), std::max(wanted.top, 0),
                         std::min(wanted.right, width_), std::min(wanted.bottom, height_)};
    if (area.Empty()) {
        return;
    }
    FillInside(area, PixelWord(colour));
}

void PixelCanvas::DotNearEdge(double x, double y, int side, Colour colour) {
    if (!std::isfinite(x) || !std::isfinite(y) || side < 1) {
        return;
    }
    // Held near the canvas first, so that a point far outside stays a whole number.
    const double left = std::clamp(DotOrigin(x, side), -double(side), double(width_));
    const double top = std::clamp(DotOrigin(y, side), -double(side), double(height_));
    FillArea({Floor(left), Floor(top), Floor(left) + side, Floor(top) + side}, colour);
}

void PixelCanvas::Line(double x1, double y1, double x2, double y2, int side, Colour colour) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        side < 1) {
        return;
    }
    const double reach = side;
    // The starts of the line's dots held within the reach of the canvas, so that they stay whole
    // numbers however far outside the line goes.
    const auto inside =
        ClipSegment({x1, y1, x2, y2}, {-reach, -reach, width_ + reach, height_ + reach});
    if (!inside) {
        return;
    }
    if (side == 1) {
        Walk(inside->x1, inside->y1, inside->x2, inside->y2, colour);
    } else {
        Sweep(inside->x1, inside->y1, inside->x2, inside->y2, side, colour);
    }
}

void PixelCanvas::Walk(double x1, double y1, double x2, double y2, Colour colour) {
    // A pixel a step along the longer axis, with the other coordinate of the line at each pixel's
    // centre in whole numbers of 2^-32 pixels: Bresenham's walk, with the ends where the points
    // lie rather than on whole pixels. The end pixels are the dots of the end points.
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    const double from = steep ? y1 : x1;
    const double to = steep ? y2 : x2;
    const double across_from = steep ? x1 : y1;
    const double across_to = steep ? x2 : y2;
    const auto fill = [&](int along, int across) {
        FillRun(steep, along, across, across + 1, colour);
    };
    const int first = Floor(from);
    const int last = Floor(to);
    fill(first, Floor(across_from));
    if (first == last) {
        return;
    }
    const int step = first < last ? 1 : -1;
    constexpr double kUnit = 4294967296.0;  // 2^32
    const double slope = (across_to - across_from) / (to - from);
    const auto slope_units = static_cast<std::int64_t>(std::llround(slope * step * kUnit));
    auto at = static_cast<std::int64_t>(
        std::llround((across_from + (first + step + 0.5 - from) * slope) * kUnit));
    for (int along = first + step; along != last; along += step, at += slope_units) {
        fill(along, static_cast<int>(at >> 32));
    }
    fill(last, Floor(across_to));
}

void PixelCanvas::Sweep(double x1, double y1, double x2, double y2, int side, Colour colour) {
    // The rectangle that the pen sweeps, its square ends reaching half its width beyond the
    // points, filled where a pixel's centre lies inside (past its top or left edge, up to its
    // bottom or right one, as a dot), a run across the longer axis at each pixel along it. A dot's
    // square at each pixel of a walk would stand out of a slanting line by up to 0.2 of its side.
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length == 0) {
        Dot(x1, y1, side, colour);
        return;
    }
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    // In the frame of the longer axis ("along") and the other ("across").
    const double a1 = steep ? y1 : x1;
    const double c1 = steep ? x1 : y1;
    const double ua = (steep ? y2 - y1 : x2 - x1) / length;
    const double uc = (steep ? x2 - x1 : y2 - y1) / length;
    const double half = side / 2.0;
    // Inside: |(p - P1) x u| <= half and -half <= (p - P1) . u <= length + half.
    const double reach_along = std::abs(ua) * (length / 2 + half) + std::abs(uc) * half;
    const double middle_along = a1 + ua * length / 2;
    const int first = Floor(middle_along - reach_along - 0.5) + 1;
    const int last = Floor(middle_along + reach_along - 0.5);
    for (int along = first; along <= last; ++along) {
        const double a = along + 0.5 - a1;
        // Each condition bounds the coordinate across, c - c1, from one side; uc is not 0 for
        // the ends' conditions unless the line is along the axis, where they bound nothing.
        double low = -half / std::abs(ua) + a * uc / ua;
        double high = half / std::abs(ua) + a * uc / ua;
        if (uc != 0) {
            const double end_low = (-half - a * ua) / uc;
            const double end_high = (length + half - a * ua) / uc;
            low = std::max(low, std::min(end_low, end_high));
            high = std::min(high, std::max(end_low, end_high));
        } else if (a * ua < -half || a * ua > length + half) {
            continue;
        }
        const int from = Floor(c1 + low - 0.5) + 1;
        const int to = Floor(c1 + high - 0.5) + 1;
        FillRun(steep, along, from, to, colour);
    }
}

void PixelCanvas::FillRun(bool steep, int along, int from, int to, Colour colour) {
    if (steep) {
        FillArea({from, along, to, along + 1}, colour);
    } else {
        FillArea({along, from, along + 1, to}, colour);
    }
}

void PixelCanvas::Put(const PixelCanvas& picture, double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        return;
    }
    const int width = std::min(width_, static_cast<int>(std::ceil(picture.width_ / scale)));
    const int height = std::min(height_, static_cast<int>(std::ceil(picture.height_ / scale)));
    if (width <= 0 || height <= 0) {
        return;
    }
    for (int y = 0; y < height; ++y) {
        const int from_y = std::min(static_cast<int>(y * scale), picture.height_ - 1);
        std::uint8_t* row = &bytes_[std::size_t(y) * width_ * kBytesPerPixel];
        const std::uint8_t* from =
            &picture.bytes_[std::size_t(from_y) * picture.width_ * kBytesPerPixel];
        if (scale == 1) {
            std::copy_n(from, std::size_t(width) * kBytesPerPixel, row);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const int from_x = std::min(static_cast<int>(x * scale), picture.width_ - 1);
            std::copy_n(from + std::size_t(from_x) * kBytesPerPixel, kBytesPerPixel,
                        row + std::size_t(x) * kBytesPerPixel);
        }
    }
    Changed({0, 0, width, height});
}

PixelArea PixelCanvas::TakeChanged() {
    return std::exchange(changed_, PixelArea{});
}

}  // namespace catena
