// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The last pass of a drawing as an animation: one frame a step, the pass's points appearing over
// the drawing as it was before the pass while the explorer's figure of each step moves over
// them. The frames are drawn anew from what the drawing is made of, into the palette of the
// passes, the figure's colours and the window's own, and written as an animated GIF.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "construction/pass_record.h"
#include "plot/drawing_model.h"
#include "shell/pass_replay.h"
#include "shell/qt/drawing/painter_runtime.h"
#include "shell/values.h"

namespace catena {

// What the animation is drawn from: the drawing since it was last erased, and the window's
// client area in logical pixels with its colours.
struct PassAnimationSource {
    std::span<const DrawingEntry> entries;
    QSize size;
    QColor foreground;
    QColor background;
};

// The colours of the frames, each once: the 16 of the passes' palette, the figure's, and the
// window's foreground and background.
std::vector<Colour> AnimationPalette(QColor foreground, QColor background);

// The frames one by one. Built, it has drawn the picture as it was before the last pass and
// made the pass anew with its calls cut into steps.
class PassAnimationFrames {
  public:
    // The entries must hold a pass.
    explicit PassAnimationFrames(const PassAnimationSource& source);

    // The steps of the last pass, one frame each.
    int Count() const { return replay_.Count(); }
    const std::vector<Colour>& Palette() const { return palette_; }
    const PassRecord& Pass() const { return replay_.Pass(); }

    // Draws the next step's calls into the picture and the explorer's figure of that step over a
    // copy of it, and gives that frame as palette indices, row by row. A pixel of a colour
    // outside the palette, at the edges of the figure, takes the nearest colour of the palette.
    std::span<const std::uint8_t> Next();
    // The last frame that Next gave, as a picture.
    const QImage& Frame() const { return frame_; }

  private:
    std::uint8_t IndexOf(QRgb pixel);

    PassAnimationSource source_;
    std::vector<Colour> palette_;
    // The drawing so far, drawn as the window's picture is, one pixel to a logical pixel.
    QImage picture_;
    QPainter painter_;
    PainterRuntime runtime_;
    PassReplay replay_;
    int next_ = 0;
    QImage frame_;
    std::vector<std::uint8_t> indices_;
    std::unordered_map<QRgb, std::uint8_t> known_;  // pixels already mapped to the palette
};

// Writes the last pass of the entries as an animated GIF at about 30 frames a second, looping,
// its last frame held a while. progress runs after each frame with the frames done and all of
// them; when it answers false the save stops, nothing is written, and no message is given.
// Otherwise the Italian message when the file could not be written.
using AnimationProgress = std::function<bool(int done, int total)>;
std::optional<std::string> SavePassAnimation(const PassAnimationSource& source,
                                             const std::string& path,
                                             const AnimationProgress& progress = {});

// How long the last frame stays before the animation starts again, in the GIF's hundredths of a
// second.
inline constexpr int kLastFrameHold = kLastFrameHoldMilliseconds / 10;

}  // namespace catena
