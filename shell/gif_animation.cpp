// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <utility>

namespace catena {
namespace {

constexpr int kColourResolution = 8;  // bits of each of red, green and blue

// Every byte that giflib makes goes to the checked output; a failed write fails giflib's call.
int WriteOut(GifFileType* gif, const GifByteType* bytes, int length) {
    // UserData is the pointer given to EGifOpen, the animation's own out_. giflib takes a count
    // other than length as a failed write, so 0 reports the failure.
    auto* out = static_cast<FileOutput*>(gif->UserData);
    return out->Write(bytes, static_cast<std::size_t>(length)) ? length : 0;
}

using ColourMap = std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)>;

// A table's size is a power of two; the entries beyond the palette, the transparent one among
// them, repeat its first colour, so the table holds no colour that the palette has not.
ColourMap ColourTable(std::span<const Colour> palette) {
    // The added one makes room for the transparent index: 4 colours need 5 entries and get a table
    // of 8, and 255 colours fill 256. The caller has already refused an empty palette, which
    // palette[0] below relies on.
    const int size = std::max(2, static_cast<int>(std::bit_ceil(palette.size() + 1)));
    std::vector<GifColorType> colours(static_cast<std::size_t>(size),
                                      {palette[0].r, palette[0].g, palette[0].b});
    for (std::size_t i = 0; i < palette.size(); ++i) {
        colours[i] = {palette[i].r, palette[i].g, palette[i].b};
    }
    return {GifMakeMapObject(size, colours.data()), &GifFreeMapObject};
}

// The smallest rectangle that holds every pixel where the frames differ; empty when none does.
struct Changed {
    int left, top, right, bottom;  // right and bottom one past
    bool Empty() const { return left >= right; }
};

Changed ChangedArea(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                    int width, int height) {
    // Starts inside out, so the first differing row sets every side and an unchanged frame stays
    // Empty.
    Changed area{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        const auto* a = before.data() + row;
        const auto* b = after.data() + row;
        if (std::equal(a, a + width, b)) {
            continue;
        }
        const auto first = std::mismatch(a, a + width, b).first - a;
        int last = width - 1;
        // Needs no bound: the row is known to differ, so the scan stops at the first mismatch at
        // the latest. In a row that differs at columns 3 and 6, first is 3 and last is 6, giving
        // left 3 and right 7.
        while (a[last] == b[last]) {
            --last;
        }
        area.left = std::min(area.left, static_cast<int>(first));
        area.right = std::max(area.right, last + 1);
        area.top = std::min(area.top, y);
        // Rows are visited downwards, so the latest differing row is the lowest.
        area.bottom = y + 1;
    }
    return area;
}

}  // namespace

GifAnimation::GifAnimation(std::string path, std::span<const Colour> palette, int width, int height)
    : out_(std::move(path)), width_(width), height_(height) {
    if (out_.Failed()) {
        Fail(*out_.Failure());
        return;
    }
    if (palette.empty() || palette.size() > kLargestPalette) {
        Fail("la tavolozza deve avere da 1 a " + std::to_string(kLargestPalette) + " colori");
        return;
    }
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        Fail("un'animazione GIF misura da 1 a " + std::to_string(kLargestSide) + " pixel per lato");
        return;
    }
    int error = 0;
    // giflib keeps the address of out_ until the file is closed, so out_ must neither move nor go
    // before Close has run.
    gif_ = EGifOpen(&out_, WriteOut, &error);
    if (!gif_) {
        Fail("memoria insufficiente");
        return;
    }
    // The first index after the palette, so no colour of a frame can be mistaken for it. The limit
    // of 255 colours keeps it within a byte.
    transparent_ = static_cast<std::uint8_t>(palette.size());
    const ColourMap table = ColourTable(palette);
    // Selects GIF89a, which the extensions for looping and transparency need. It comes before the
    // screen descriptor, whose call writes the version out.
    EGifSetGifVersion(gif_, true);
    if (!table ||
        !Check(EGifPutScreenDesc(gif_, width, height, kColourResolution, 0, table.get()))) {
        // This wording holds only when the table could not be made; if Check failed, its reason is
        // already kept.
        Fail("memoria insufficiente");
        return;
    }
    // Looping for ever: the application extension that browsers and viewers read.
    constexpr std::array<GifByteType, 3> kLoopForEver{1, 0, 0};
    if (Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE)) &&
        Check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0")) &&
        Check(EGifPutExtensionBlock(gif_, kLoopForEver.size(), kLoopForEver.data()))) {
        Check(EGifPutExtensionTrailer(gif_));
    }
}

GifAnimation::~GifAnimation() {
    // Close may still write to out_, so it runs here, before the members are destroyed. Then out_
    // drops the temporary file unless it was committed.
    Close();
}

void GifAnimation::Fail(std::string reason) {
    if (!failure_) {
        failure_ = std::move(reason);
    }
}

bool GifAnimation::Check(int gif_result) {
    if (gif_result == GIF_OK) {
        return true;
    }
    // A failed write has the output's own reason; anything else is giflib's.
    Fail(out_.Failure().value_or(gif_->Error == E_GIF_ERR_NOT_ENOUGH_MEM
                                     ? "memoria insufficiente"
                                     : "errore del codificatore GIF numero " +
                                           std::to_string(gif_->Error)));
    return false;
}

bool GifAnimation::AddFrame(std::span<const std::uint8_t> indices, int delay_centiseconds) {
    if (failure_) {
        return false;
    }
    const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (indices.size() != pixels) {
        Fail("un fotogramma non ha le dimensioni dell'animazione");
        return false;
    }
    // With 4 colours, indices 0 to 3 pass and 4, the transparent one, is refused.
    if (std::any_of(indices.begin(), indices.end(), [&](auto i) { return i >= transparent_; })) {
        Fail("un fotogramma ha un colore che non è nella tavolozza");
        return false;
    }
    // The format holds the delay in 16 bits.
    const int delay = std::clamp(delay_centiseconds, 0, 65535);
    // An empty previous_ marks the first frame, which is stored whole and without transparency, as
    // there is nothing beneath it to show through.
    if (previous_.empty()) {
        // EGifPutLine takes a buffer that it may alter, so the caller's indices are copied first.
        changed_.assign(indices.begin(), indices.end());
        PutFrame(0, 0, width_, height_, delay, false);
        previous_.assign(indices.begin(), indices.end());
    } else {
        // A frame like the last is one transparent pixel that keeps its place in time.
        Changed area = ChangedArea(previous_, indices, width_, height_);
        if (area.Empty()) {
            area = {0, 0, 1, 1};
        }
        const int w = area.right - area.left;
        const int h = area.bottom - area.top;
        changed_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        auto* to = changed_.data();
        for (int y = area.top; y < area.bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
            for (int x = area.left; x < area.right; ++x) {
                const std::uint8_t now = indices[row + static_cast<std::size_t>(x)];
                std::uint8_t& before = previous_[row + static_cast<std::size_t>(x)];
                *to++ = now == before ? transparent_ : now;
                // Brings previous_ up to date as the rectangle is read; the pixels outside it are
                // equal already. The next frame is thus compared with the full picture, not with
                // the stored piece.
                before = now;
            }
        }
        PutFrame(area.left, area.top, w, h, delay, true);
    }
    return !failure_;
}

void GifAnimation::PutFrame(int left, int top, int width, int height, int delay, bool transparent) {
    // Leaving each frame in place is what lets the transparent pixels of the next one show the
    // earlier picture.
    const GraphicsControlBlock control{
        .DisposalMode = DISPOSE_DO_NOT,
        .UserInputFlag = false,
        .DelayTime = delay,
        .TransparentColor = transparent ? transparent_ : NO_TRANSPARENT_COLOR,
    };
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    if (Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, extension.size(), extension.data())) &&
        Check(EGifPutImageDesc(gif_, left, top, width, height, false, nullptr)) &&
        Check(EGifPutLine(gif_, changed_.data(), width * height))) {
        ++frames_;
    }
}

std::optional<std::string> GifAnimation::Finish() {
    // Fail keeps an earlier reason, so this one appears only when nothing else went wrong.
    if (!failure_ && frames_ == 0) {
        Fail("l'animazione non ha fotogrammi");
    }
    // Closing writes the GIF's last bytes through out_, so it must come before Commit and before
    // failure_ is read.
    Close();
    if (failure_) {
        out_.Abandon();
        return failure_;
    }
    return out_.Commit();
}

void GifAnimation::Close() {
    if (!gif_) {
        return;
    }
    // Writes the trailer and frees giflib's state, whatever happened before.
    int error = 0;
    // The error number comes back through the argument, because gif_ cannot be read once it is
    // closed.
    if (EGifCloseFile(gif_, &error) != GIF_OK) {
        Fail(
            out_.Failure().value_or("errore del codificatore GIF numero " + std::to_string(error)));
    }
    // Makes a second Close, as from the destructor after Finish, do nothing.
    gif_ = nullptr;
}

int FrameDelay(int frame) {
    // A thirtieth of a second is 3.33 hundredths, and a GIF holds whole ones, so every third frame
    // makes up the rest: frames 0, 1 and 2 take 3 + 3 + 4 = 10 hundredths.
    return frame % 3 == 2 ? 4 : 3;
}

std::string AnimationFailure(std::string_view path, std::string_view reason) {
    return "Impossibile salvare l'animazione in " + QuotedPath(path) + ": " + std::string(reason) +
           ".";
}

}  // namespace catena
