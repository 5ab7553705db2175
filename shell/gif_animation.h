// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An animated GIF written as it is made, through a file output that checks every write: one
// global colour table holding the palette's exact colours, frames given as palette indices, each
// after the first stored as the rectangle that changed, with the pixels in it that stayed as they
// were left transparent. It loops for ever.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/file_output.h"
#include "shell/values.h"

struct GifFileType;

namespace catena {

class GifAnimation {
  public:
    // One index of the table stays for the pixels that a frame leaves as they were.
    static constexpr std::size_t kLargestPalette = 255;
    static constexpr int kLargestSide = 65535;

    // Starts the file with its screen, the palette and the looping; a palette that is empty or
    // too large, or a size that a GIF cannot hold, fails at once.
    GifAnimation(std::string path, std::span<const Colour> palette, int width, int height);
    // Without a Finish, the target stays as it was.
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // A frame of width times height indices into the palette, row by row, shown for that many
    // hundredths of a second. False once anything has failed; then it does nothing.
    bool AddFrame(std::span<const std::uint8_t> indices, int delay_centiseconds);
    // Ends the file and puts it in the target's place; the reason when that, or anything
    // before, failed.
    std::optional<std::string> Finish();

    int FrameCount() const { return frames_; }
    const std::string& Path() const { return out_.Path(); }

  private:
    void Fail(std::string reason);
    bool Check(int gif_result);
    void PutFrame(int left, int top, int width, int height, int delay, bool transparent);
    void Close();

    FileOutput out_;
    GifFileType* gif_ = nullptr;
    std::optional<std::string> failure_;
    int width_ = 0;
    int height_ = 0;
    std::uint8_t transparent_ = 0;
    std::vector<std::uint8_t> previous_;  // the last frame as a viewer shows it
    std::vector<std::uint8_t> changed_;   // the rectangle of the frame being written
    int frames_ = 0;
};

// The delay of each frame, in hundredths of a second, that keeps 30 frames a second: 3, 3, 4 and
// again.
int FrameDelay(int frame);

// "Impossibile salvare l'animazione in «…»: reason."
std::string AnimationFailure(std::string_view path, std::string_view reason);

}  // namespace catena
