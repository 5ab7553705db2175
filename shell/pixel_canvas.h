// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing's picture in device pixels, drawn without a toolkit, for an adapter that has no
// painter of its own. A dot fills the square of whole pixels that the desktop's surface fills
// for it; a line is traced by Bresenham's algorithm, not antialiased, with a dot of the pen at
// each of its pixels, so that it falls within a pixel of the desktop's and as far as the dots at
// its ends reach. The pixels are opaque, four bytes each, red, green, blue and alpha, row by
// row, as a web page's canvas takes them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "shell/dot_placement.h"
#include "shell/values.h"

namespace catena {

// Whole pixels from left to right and top to bottom, the right and bottom ones excluded.
struct PixelArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

class PixelCanvas {
  public:
    // As large as a window's drawing can be, as on the desktop: sides are held to 16384 pixels,
    // and both shrink alike to hold the whole within 2^26 pixels.
    static constexpr int kLargestSide = 16384;
    static constexpr long long kLargestPixels = 1LL << 26;
    static constexpr std::size_t kBytesPerPixel = 4;

    PixelCanvas(int width, int height, Colour background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<const std::uint8_t> Bytes() const { return {bytes_.get(), size_}; }
    Colour At(int x, int y) const;

    void Fill(Colour colour);
    // A square dot of that side centred on the device point: the pixel that holds it for a side
    // of one. Nothing for a point that is not finite; clipped to the canvas.
    void Dot(double x, double y, int side, Colour colour) {
        // Nearly every dot lies wholly inside: its pixels filled here, where the dot's origin
        // rounded down is the origin cut to a whole number (a pass draws a thousand dots and
        // more, each call a cost). A point that is not finite fails these comparisons.
        const double left = DotOrigin(x, side);
        const double top = DotOrigin(y, side);
        if (side >= 1 && left >= 0 && top >= 0 && left < double(width_) - side + 1 &&
            top < double(height_) - side + 1) {
            const int l = static_cast<int>(left);
            const int t = static_cast<int>(top);
            FillInside({l, t, l + side, t + side}, PixelWord(colour));
        } else {
            DotNearEdge(x, y, side, colour);
        }
    }
    // A line between two device points, with a dot of that side at each pixel it passes.
    void Line(double x1, double y1, double x2, double y2, int side, Colour colour);

    // Another canvas's pixels put at the top-left corner, as when a window's drawing keeps its
    // place through a resize: each pixel that the picture reaches takes the picture's pixel that
    // it lies on, at that many of the picture's pixels per pixel (1: the same pixels).
    void Put(const PixelCanvas& picture, double scale);

    // The pixels drawn on since the last call, as one rectangle; empty when none were.
    PixelArea TakeChanged();

  private:
    // The line of a pen one pixel wide, and of a wider one.
    void Walk(double x1, double y1, double x2, double y2, Colour colour);
    void Sweep(double x1, double y1, double x2, double y2, int side, Colour colour);
    // The pixels from..to (excluded) across the longer axis at one pixel along it.
    void FillRun(bool steep, int along, int from, int to, Colour colour);
    void FillArea(const PixelArea& area, Colour colour);
    // A pixel's four bytes as one word in their order in memory, so that an area is filled a
    // word at a time.
    static std::uint32_t PixelWord(Colour colour) {
        const std::array<std::uint8_t, kBytesPerPixel> bytes{colour.r, colour.g, colour.b, 255};
        std::uint32_t word = 0;
        std::memcpy(&word, bytes.data(), sizeof word);
        return word;
    }
    // An area wholly inside.
    void FillInside(const PixelArea& area, std::uint32_t word) {
        // A canvas of no width has rows but no bytes to point into.
        for (int y = area.top; y < area.bottom && !area.Empty(); ++y) {
            std::uint8_t* pixel = &bytes_[(std::size_t(y) * width_ + area.left) * kBytesPerPixel];
            for (int x = area.left; x < area.right; ++x, pixel += kBytesPerPixel) {
                std::memcpy(pixel, &word, sizeof word);
            }
        }
        Changed(area);
    }
    // A dot that reaches or crosses the canvas's edge, or none at all.
    void DotNearEdge(double x, double y, int side, Colour colour);
    void Changed(const PixelArea& area) {
        if (changed_.Empty()) {
            changed_ = area;
            return;
        }
        changed_ = {std::min(changed_.left, area.left), std::min(changed_.top, area.top),
                    std::max(changed_.right, area.right), std::max(changed_.bottom, area.bottom)};
    }

    int width_;
    int height_;
    // Left unset as made, since the canvas is filled at once: a page's drawing is megabytes.
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_ = 0;
    PixelArea changed_;
};

}  // namespace catena
