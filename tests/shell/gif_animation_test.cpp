// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The animated GIF read back with giflib: the frames as given, each after the first stored as
// the rectangle that changed, the exact colours of the palette, looping; and what is refused,
// with the file of that name left as it was.
#include "shell/gif_animation.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>
#include <tuple>

#include "tests/shell/gif_reading.h"

namespace catena {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 8;
constexpr int kHeight = 6;
const std::vector<Colour> kPalette{{10, 20, 30}, {255, 0, 0}, {0, 128, 0}, {1, 2, 3}, {9, 9, 9}};

using Frame = std::vector<std::uint8_t>;

Frame Filled(std::uint8_t index) {
    return Frame(kWidth * kHeight, index);
}

Frame With(Frame frame, int x, int y, std::uint8_t index) {
    frame[static_cast<std::size_t>(y) * kWidth + x] = index;
    return frame;
}

std::set<std::tuple<int, int, int>> ColourSet(const std::vector<Colour>& colours) {
    std::set<std::tuple<int, int, int>> set;
    for (const Colour& c : colours) {
        set.insert({c.r, c.g, c.b});
    }
    return set;
}

class GifAnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "catena-gif-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    std::optional<std::string> Write(const std::string& path, const std::vector<Frame>& frames,
                                     const std::vector<Colour>& palette = kPalette) {
        GifAnimation gif(path, palette, kWidth, kHeight);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            gif.AddFrame(frames[i], static_cast<int>(3 + i));
        }
        return gif.Finish();
    }

    fs::path folder;
};

TEST_F(GifAnimationTest, FramesAreReadBackAsGivenEachAfterTheFirstAsTheRectangleThatChanged) {
    const Frame first = With(Filled(0), 7, 5, 4);
    const Frame second = With(With(first, 2, 1, 1), 4, 3, 2);  // changes in (2..4, 1..3)
    const Frame back = With(second, 4, 3, 0);                  // the background put back
    const std::vector<Frame> frames{first, second, second, back};
    ASSERT_EQ(Write(Path("a.gif"), frames), std::nullopt);

    const auto read = ReadGifFile(Path("a.gif"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, kWidth);
    EXPECT_EQ(read->height, kHeight);
    EXPECT_TRUE(read->loops_for_ever);
    ASSERT_EQ(read->frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(read->frames[i].delay, static_cast<int>(3 + i)) << "frame " << i;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                EXPECT_EQ(read->At(read->frames[i], x, y),
                          kPalette[frames[i][static_cast<std::size_t>(y) * kWidth + x]])
                    << "frame " << i << " at " << x << ", " << y;
            }
        }
    }
    const auto rect = [&](std::size_t i) {
        const ReadFrame& f = read->frames[i];
        return std::tuple{f.left, f.top, f.width, f.height};
    };
    EXPECT_EQ(rect(0), std::tuple(0, 0, kWidth, kHeight));
    EXPECT_EQ(rect(1), std::tuple(2, 1, 3, 3));
    EXPECT_EQ(rect(2), std::tuple(0, 0, 1, 1));  // nothing changed: one transparent pixel
    EXPECT_EQ(rect(3), std::tuple(4, 3, 1, 1));
}

TEST_F(GifAnimationTest, TheTableHoldsThePalettesColoursAndNoOther) {
    ASSERT_EQ(Write(Path("a.gif"), {Filled(1)}), std::nullopt);
    const auto read = ReadGifFile(Path("a.gif"));
    ASSERT_TRUE(read);
    // Five colours and the transparent index: a table of eight, its first colours the palette's.
    ASSERT_EQ(read->table.size(), 8u);
    EXPECT_TRUE(std::equal(kPalette.begin(), kPalette.end(), read->table.begin()));
    EXPECT_EQ(ColourSet(read->table), ColourSet(kPalette));
}

TEST_F(GifAnimationTest, ThirtyFramesTakeOneSecond) {
    int total = 0;
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_TRUE(FrameDelay(frame) == 3 || FrameDelay(frame) == 4);
        total += FrameDelay(frame);
    }
    EXPECT_EQ(total, 100);
}

TEST_F(GifAnimationTest, WhatCannotBeWrittenIsRefusedAndTheOldFileStays) {
    const std::string path = Path("old.gif");
    std::ofstream(path) << "old";
    struct Case {
        const char* what;
        std::vector<Colour> palette;
        std::vector<Frame> frames;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"no colours", {}, {Filled(0)}, "la tavolozza deve avere da 1 a 255 colori"},
        {"256 colours",
         std::vector<Colour>(256),
         {Filled(0)},
         "la tavolozza deve avere da 1 a 255 colori"},
        {"an index beyond the palette",
         kPalette,
         {Filled(0), With(Filled(0), 1, 1, 5)},
         "un fotogramma ha un colore che non è nella tavolozza"},
        {"a frame of another size",
         kPalette,
         {Frame(kWidth * kHeight - 1)},
         "un fotogramma non ha le dimensioni dell'animazione"},
        {"no frames", kPalette, {}, "l'animazione non ha fotogrammi"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Write(path, c.frames, c.palette), c.reason) << c.what;
        EXPECT_EQ(Contents(path), "old") << c.what;
        EXPECT_EQ(Entries(), 1u) << c.what;
    }
    GifAnimation too_wide(path, kPalette, GifAnimation::kLargestSide + 1, 1);
    EXPECT_EQ(too_wide.Finish(), "un'animazione GIF misura da 1 a 65535 pixel per lato");
    EXPECT_EQ(Contents(path), "old");
}

TEST_F(GifAnimationTest, AWriteThatFailsLeavesTheOldFileAndSaysWhy) {
    const std::string path = Path("big.gif");
    std::ofstream(path) << "old";
    // Frames of noise, which LZW cannot shrink, past a file size limit.
    std::vector<Frame> frames;
    std::uint32_t seed = 1;
    for (int f = 0; f < 40; ++f) {
        Frame frame(kWidth * kHeight);
        for (auto& index : frame) {
            seed = seed * 1103515245 + 12345;
            index = static_cast<std::uint8_t>((seed >> 16) % kPalette.size());
        }
        frames.push_back(frame);
    }
    signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    GifAnimation gif(path, kPalette, kWidth, kHeight);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        gif.AddFrame(frames[i], 3);
    }
    const auto failure = gif.Finish();
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(failure, "il file è troppo grande per il disco");
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(GifAnimationTest, TheFailureNamesTheFile) {
    EXPECT_EQ(AnimationFailure("/tmp/x.gif", "il disco è pieno"),
              "Impossibile salvare l'animazione in «/tmp/x.gif»: il disco è pieno.");
}

}  // namespace
}  // namespace catena
