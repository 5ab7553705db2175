// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing/pass_animation.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "construction/curve_pass.h"
#include "plot/plot_axes.h"
#include "shell/gif_animation.h"
#include "shell/qt/drawing/step_overlay.h"

namespace catena {
namespace {

// The last pass among the entries; the end when there is none.
std::span<const DrawingEntry>::iterator LastPass(std::span<const DrawingEntry> entries) {
    for (auto it = entries.end(); it != entries.begin();) {
        --it;
        if (std::holds_alternative<PassInputs>(*it)) {
            return it;
        }
    }
    return entries.end();
}

// Where the pass starts from: the origin of the activation before it, as the replay of a
// drawing finds it.
PassOrigin OriginBefore(std::span<const DrawingEntry> entries) {
    for (auto it = entries.end(); it != entries.begin();) {
        --it;
        if (const auto* activation = std::get_if<ActivationEntry>(&*it)) {
            RecordingRuntime scale;
            return DrawPlotAxes(scale, activation->Incr);
        }
    }
    return {};
}

// The window of the pass made anew: its fields as the pass read them, its line mode as the
// button asked; each reading of the fields begins a step.
class StepCutter : public PassHost {
  public:
    StepCutter(const PassInputs& inputs, const RecordingRuntime& calls,
               std::vector<std::size_t>& starts)
        : inputs_(inputs), calls_(calls), starts_(starts) {}
    PassFields ReadFields() override {
        starts_.push_back(calls_.calls.size());
        return inputs_.fields;
    }
    LineMode CurrentLineMode() override { return inputs_.line_mode; }

  private:
    const PassInputs& inputs_;
    const RecordingRuntime& calls_;
    std::vector<std::size_t>& starts_;
};

void Redo(const RecordedCall& call, Runtime& runtime) {
    using Kind = RecordedCall::Kind;
    switch (call.kind) {
        case Kind::Width:
            runtime.SetDrawWidth(call.width);
            break;
        case Kind::PSet:
            runtime.PSet(call.x1, call.y1, call.colour);
            break;
        case Kind::Line:
            runtime.Line(call.x1, call.y1, call.x2, call.y2, call.colour);
            break;
        default:
            // A pass only draws and reports; its messages are answered at once.
            break;
    }
}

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

bool HasPassToAnimate(std::span<const DrawingEntry> entries) {
    return LastPass(entries) != entries.end();
}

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

PassAnimationFrames::PassAnimationFrames(const PassAnimationSource& source)
    : source_(source),
      palette_(AnimationPalette(source.foreground, source.background)),
      picture_(Blank(source.size, source.background)),
      painter_(&picture_),
      runtime_(painter_, QSizeF(source.size), {QPointF(0, 0), 1, 1, true}, source.foreground),
      pass_(std::make_unique<PassRecord>()) {
    const auto last = LastPass(source.entries);
    const std::span<const DrawingEntry> before(source.entries.begin(), last);
    after_pass_ = std::span<const DrawingEntry>(last + 1, source.entries.end());
    ReplayDrawing(before, runtime_);
    const PassInputs& inputs = std::get<PassInputs>(*last);
    StepCutter cutter(inputs, pass_calls_, step_starts_);
    std::int16_t Miocolor = inputs.Miocolor;
    CALCOLA(pass_calls_, cutter, OriginBefore(before), inputs.segments, Miocolor, *pass_);
    indices_.resize(static_cast<std::size_t>(source.size.width()) *
                    static_cast<std::size_t>(source.size.height()));
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        known_.emplace(qRgb(palette_[i].r, palette_[i].g, palette_[i].b),
                       static_cast<std::uint8_t>(i));
    }
}

void PassAnimationFrames::DrawStep(std::size_t step) {
    const std::size_t end =
        step + 1 < step_starts_.size() ? step_starts_[step + 1] : pass_calls_.calls.size();
    for (std::size_t i = step_starts_[step]; i < end; ++i) {
        Redo(pass_calls_.calls[i], runtime_);
    }
    // What the window drew after the pass, an activation without a pass of its own, belongs to
    // the last frame.
    if (step + 1 == step_starts_.size()) {
        ReplayDrawing(after_pass_, runtime_);
    }
}

std::span<const std::uint8_t> PassAnimationFrames::Next() {
    const int step = std::min(next_++, Count() - 1);
    DrawStep(static_cast<std::size_t>(step));
    frame_ = picture_.copy();
    {
        QPainter painter(&frame_);
        const UserScale& scale = runtime_.Scale();
        StepOverlay(*pass_, step, scale, OverlayEdges::Hard)(
            painter, QTransform::fromScale(scale.pixels_per_unit_x, scale.pixels_per_unit_y));
    }
    auto* index = indices_.data();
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
    return indices_;
}

std::uint8_t PassAnimationFrames::IndexOf(QRgb pixel) {
    pixel |= 0xff000000;
    if (const auto known = known_.find(pixel); known != known_.end()) {
        return known->second;
    }
    // The nearest colour, with no dithering: an edge of the figure stays one colour.
    std::uint8_t nearest = 0;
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
    known_.emplace(pixel, nearest);
    return nearest;
}

std::optional<std::string> SavePassAnimation(const PassAnimationSource& source,
                                             const std::string& path,
                                             const AnimationProgress& progress) {
    if (!HasPassToAnimate(source.entries)) {
        return AnimationFailure(path, "il disegno non ha ancora una passata");
    }
    PassAnimationFrames frames(source);
    GifAnimation gif(path, frames.Palette(), source.size.width(), source.size.height());
    const int count = frames.Count();
    for (int i = 0; i < count; ++i) {
        if (!gif.AddFrame(frames.Next(), i + 1 == count ? kLastFrameHold : FrameDelay(i))) {
            break;
        }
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
