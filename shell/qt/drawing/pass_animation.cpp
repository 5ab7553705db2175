// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing/pass_animation.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "shell/gif_animation.h"
#include "shell/qt/drawing/step_overlay.h"

namespace catena {
namespace {

// Replays the last pass step by step into a retained picture, paints each step's figure over a
// copy, and reduces that copy to palette indices for the GIF writer. PassAnimationFrames owns the
// picture, its painter and the replay, and Next must be called once a frame, in order, since each
// step adds to what the earlier ones drew. SavePassAnimation drives it, passing each frame on
// before asking for the next.
QImage Blank(QSize size, QColor background) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(background);
    return picture;
}

Colour ToColour(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

}  // namespace

// The order fixes the indices, and a repeated colour keeps its first place. At most 16 + 7 + 2 =
// 25 colours come out, well within a byte index.
std::vector<Colour> AnimationPalette(QColor foreground, QColor background) {
    std::vector<Colour> colours;
    constexpr int kPaletteColours = 16;
    for (int i = 0; i < kPaletteColours; ++i) {
        colours.push_back(QBColor(i));
    }
    for (const QColor& colour : StepOverlayOpaqueColours()) {
        colours.push_back(ToColour(colour));
    }
    colours.push_back(ToColour(foreground));
    colours.push_back(ToColour(background));
    std::vector<Colour> once;
    for (const Colour& colour : colours) {
        if (std::find(once.begin(), once.end(), colour) == once.end()) {
            once.push_back(colour);
        }
    }
    return once;
}

// The members depend on being declared in this order: the painter needs the picture, the runtime
// the painter, and the replay already draws through the runtime while it is built.
PassAnimationFrames::PassAnimationFrames(const PassAnimationSource& source)
    : source_(source),
      palette_(AnimationPalette(source.foreground, source.background)),
      picture_(Blank(source.size, source.background)),
      painter_(&picture_),
      runtime_(painter_, QSizeF(source.size), {QPointF(0, 0), 1, 1, true}, source.foreground),
      replay_(source.entries, runtime_) {
    // Each side is widened before the product, which could overflow an int.
    indices_.resize(static_cast<std::size_t>(source.size.width()) *
                    static_cast<std::size_t>(source.size.height()));
    // qRgb sets the alpha to 255, the form in which IndexOf looks pixels up.
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        known_.emplace(qRgb(palette_[i].r, palette_[i].g, palette_[i].b),
                       static_cast<std::uint8_t>(i));
    }
}

std::span<const std::uint8_t> PassAnimationFrames::Next() {
    // Called beyond the end, it stays on the last step: with 3 steps the calls draw 0, 1, 2, 2.
    const int step = std::min(next_++, Count() - 1);
    replay_.DrawStep(static_cast<std::size_t>(step), runtime_);
    // The figure goes onto a copy; painted into the picture itself, it would remain in all the
    // later frames.
    frame_ = picture_.copy();
    {
        QPainter painter(&frame_);
        const UserScale& scale = runtime_.Scale();
        StepOverlay(replay_.Pass(), step, scale, OverlayEdges::Hard)(
            painter, QTransform::fromScale(scale.pixels_per_unit_x, scale.pixels_per_unit_y));
    }
    auto* index = indices_.data();
    // The pixels of the frame carry alpha 255, so the first one differs from this 0 and is looked
    // up.
    QRgb last_pixel = 0;
    std::uint8_t last_index = IndexOf(last_pixel);
    for (int y = 0; y < frame_.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame_.constScanLine(y));
        for (int x = 0; x < frame_.width(); ++x) {
            // Most pixels are like the one before them.
            if (row[x] != last_pixel) {
                last_pixel = row[x];
                last_index = IndexOf(last_pixel);
            }
            *index++ = last_index;
        }
    }
    // A view of the member buffer, overwritten by the following call.
    return indices_;
}

std::uint8_t PassAnimationFrames::IndexOf(QRgb pixel) {
    pixel |= 0xff000000;
    if (const auto known = known_.find(pixel); known != known_.end()) {
        return known->second;
    }
    // The nearest colour, with no dithering: an edge of the figure stays one colour.
    std::uint8_t nearest = 0;
    // Squared distances reach at most 3 * 255 * 255 = 195075, so an int holds them. The strict
    // comparison gives a tie to the earlier palette entry.
    int distance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const int r = qRed(pixel) - palette_[i].r;
        const int g = qGreen(pixel) - palette_[i].g;
        const int b = qBlue(pixel) - palette_[i].b;
        if (r * r + g * g + b * b < distance) {
            distance = r * r + g * g + b * b;
            nearest = static_cast<std::uint8_t>(i);
        }
    }
    // Remembered, so that each colour is searched for once over the whole animation.
    known_.emplace(pixel, nearest);
    return nearest;
}

std::optional<std::string> SavePassAnimation(const PassAnimationSource& source,
                                             const std::string& path,
                                             const AnimationProgress& progress) {
    // Checked first because PassAnimationFrames requires a pass, and before the GIF is opened.
    if (!HasPassToReplay(source.entries)) {
        return AnimationFailure(path, "il disegno non ha ancora una passata");
    }
    PassAnimationFrames frames(source);
    GifAnimation gif(path, frames.Palette(), source.size.width(), source.size.height());
    const int count = frames.Count();
    for (int i = 0; i < count; ++i) {
        // A refused frame only ends the loop; Finish then supplies the reason.
        if (!gif.AddFrame(frames.Next(), i + 1 == count ? kLastFrameHold : FrameDelay(i))) {
            break;
        }
        // Leaving without Finish is what keeps a stopped animation from being put in place.
        if (progress && !progress(i + 1, count)) {
            return std::nullopt;
        }
    }
    if (const auto failure = gif.Finish()) {
        return AnimationFailure(path, *failure);
    }
    return std::nullopt;
}

}  // namespace catena
