// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An animated GIF read back with giflib, for the tests: its global colour table, whether it
// loops, and each frame's delay, rectangle and picture as a viewer shows it, composited over
// the frames before it.
#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/values.h"

namespace catena {

struct ReadFrame {
    int delay = 0;                                 // hundredths of a second
    int left = 0, top = 0, width = 0, height = 0;  // the rectangle that the frame stores
    std::vector<std::uint8_t> shown;               // the whole screen after it, as table indices
};

struct ReadGif {
    int width = 0;
    int height = 0;
    std::vector<Colour> table;
    bool loops_for_ever = false;
    std::vector<ReadFrame> frames;

    Colour At(const ReadFrame& frame, int x, int y) const {
        return table.at(frame.shown.at(static_cast<std::size_t>(y) * width + x));
    }
};

// Empty when giflib cannot read the whole file.
inline std::optional<ReadGif> ReadGifFile(const std::string& path) {
    int error = 0;
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(DGifOpenFileName(path.c_str(), &error),
                                                             [](GifFileType* g) {
                                                                 int e = 0;
                                                                 DGifCloseFile(g, &e);
                                                             });
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || !gif->SColorMap) {
        return std::nullopt;
    }
    ReadGif read;
    read.width = gif->SWidth;
    read.height = gif->SHeight;
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
        const GifColorType& c = gif->SColorMap->Colors[i];
        read.table.push_back({c.Red, c.Green, c.Blue});
    }
    std::vector<std::uint8_t> screen(static_cast<std::size_t>(read.width) * read.height,
                                     static_cast<std::uint8_t>(gif->SBackGroundColor));
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 &&
                e + 1 < image.ExtensionBlockCount) {
                const ExtensionBlock& loop = image.ExtensionBlocks[e + 1];
                read.loops_for_ever = loop.ByteCount == 3 && loop.Bytes[0] == 1 &&
                                      loop.Bytes[1] == 0 && loop.Bytes[2] == 0;
            }
        }
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        const GifImageDesc& d = image.ImageDesc;
        ReadFrame frame{control.DelayTime, d.Left, d.Top, d.Width, d.Height, {}};
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const std::uint8_t index = image.RasterBits[y * d.Width + x];
                if (index != control.TransparentColor && d.Left + x < read.width &&
                    d.Top + y < read.height) {
                    screen[static_cast<std::size_t>(d.Top + y) * read.width + d.Left + x] = index;
                }
            }
        }
        frame.shown = screen;
        read.frames.push_back(std::move(frame));
    }
    return read;
}

}  // namespace catena
