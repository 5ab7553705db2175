// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a drawing surface drew since it was last cleared, call by call, in user units as the form
// passed them and with the user scale in force at each call. The exports are made from it, so
// that they show what the screen shows, redrawn at any size.
//
// A pass adds about a thousand calls and a session may add thousands of passes, so the calls are
// packed into 32-bit words: a point takes 12 bytes, a line 20, a change of scale 28. The words
// are kept in blocks of a fixed size, so that a long record never stops a pass to move itself
// and holds at most one block more than it needs, two once it has prepared room (below). A call is
// written straight into the room left in the last block: one test for room, then its words.
//
// The first write into fresh memory stops the program while the kernel finds a page for it, a
// few times a pass. So while nothing else waits, the record can make ready the memory that a
// drawing like the last one will take, and the pass that the user waits for writes into pages
// that are there already.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "shell/values.h"

namespace catena {

// A user scale as the surface set it: units across and down, and the pixels of the drawing
// (logical pixels on screen) that one unit spans, fixed from the size of the client area at the
// moment the scale was written.
struct UserScale {
    float width = 0;  // ScaleWidth
    float height = 0;
    double pixels_per_unit_x = 1;
    double pixels_per_unit_y = 1;
    friend bool operator==(const UserScale&, const UserScale&) = default;
};

// One drawing call as recorded. A point uses x1, y1.
struct DrawnCall {
    enum class Kind : std::uint8_t { Point, Line };
    Kind kind = Kind::Point;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int pen_width = 1;                 // pixels, 1 to 3
    std::optional<Colour> colour;      // empty: the form's foreground colour
    const UserScale* scale = nullptr;  // in force when it was drawn
};

class DrawingRecord {
  public:
    // Empty, in the default scale until one is set.
    DrawingRecord() { AddScaleEntry(); }
    // It writes through pointers into its own blocks.
    DrawingRecord(const DrawingRecord&) = delete;
    DrawingRecord& operator=(const DrawingRecord&) = delete;

    // The scale of the calls that follow; a scale equal to the one in force adds nothing.
    void SetScale(const UserScale& scale);
    const UserScale& Scale() const { return scale_; }

    // Pen widths outside 1 to 3 are held to the nearest of them, as the surface draws them.
    // A pass adds a point for every dot it draws, so these stay inline.
    void AddPoint(float x, float y, int pen_width, std::optional<Colour> colour) {
        Word* entry = StartEntry(kPointWords);
        entry[0] = Head(Entry::Point, pen_width, colour);
        entry[1] = std::bit_cast<Word>(x);
        entry[2] = std::bit_cast<Word>(y);
        ++calls_;
    }
    void AddLine(float x1, float y1, float x2, float y2, int pen_width,
                 std::optional<Colour> colour) {
        Word* entry = StartEntry(kLineWords);
        entry[0] = Head(Entry::Line, pen_width, colour);
        entry[1] = std::bit_cast<Word>(x1);
        entry[2] = std::bit_cast<Word>(y1);
        entry[3] = std::bit_cast<Word>(x2);
        entry[4] = std::bit_cast<Word>(y2);
        ++calls_;
    }
    // Cls: no call is left; the scale stays in force.
    void Clear();

    // Touches the memory that as many words as were added since the last call will take, up to
    // a block, taking the block after the last one now if they would not fit in it; with nothing
    // added since, the room of the last drawing that added some. The calls kept are unchanged.
    void PrepareRoomLikeTheLast();

    // Points and lines recorded.
    std::size_t Calls() const { return calls_; }
    // What the record holds on the heap.
    std::size_t Bytes() const {
        return blocks_.capacity() * sizeof(Block) +
               (blocks_.size() + (spare_ ? 1 : 0)) * kBlockWords * sizeof(Word);
    }

    // Calls f(const DrawnCall&) for every point and line, in the order drawn.
    template <typename F>
    void ForEach(F&& f) const;

  private:
    using Word = std::uint32_t;
    static constexpr std::size_t kBlockWords = 16384;  // 64 KiB
    struct Block {
        std::unique_ptr<Word[]> words;
        std::size_t size = 0;  // words in use, once the block is full; see Used
    };
    // The first word of an entry: what it is, and for a point or a line its pen and colour.
    enum class Entry : std::uint32_t { Scale = 0, Point = 1, Line = 2 };
    static constexpr int kEntryShift = 28;
    static constexpr int kPenShift = 24;
    static constexpr std::uint32_t kPenMask = 3;
    static constexpr std::uint32_t kForeground = 1u << 26;
    static constexpr std::size_t kScaleWords = 7;
    static constexpr std::size_t kPointWords = 3;
    static constexpr std::size_t kLineWords = 5;

    static Word Head(Entry entry, int pen_width, std::optional<Colour> colour) {
        const Word kind = static_cast<Word>(entry) << kEntryShift;
        const Word pen = static_cast<Word>(std::clamp(pen_width, 1, 3)) << kPenShift;
        const Word paint =
            colour ? Word{colour->r} << 16 | Word{colour->g} << 8 | colour->b : kForeground;
        return kind | pen | paint;
    }
    // Room for an entry of that many words, in the last block unless a new one must start: an
    // entry never spans two.
    Word* StartEntry(std::size_t words) {
        if (static_cast<std::size_t>(end_ - next_) < words) {
            StartBlock();
        }
        last_entry_ = next_;
        next_ += words;
        return last_entry_;
    }
    void StartBlock();
    void AddScaleEntry();
    // Words written into all blocks, up to where the next entry goes.
    std::size_t WordsInUse() const;
    // The words in use in block i: the last one fills up to where the next entry goes.
    std::size_t Used(std::size_t i) const {
        return i + 1 == blocks_.size() ? static_cast<std::size_t>(next_ - blocks_[i].words.get())
                                       : blocks_[i].size;
    }
    static float FloatAt(const Word* words, std::size_t at) {
        return std::bit_cast<float>(words[at]);
    }
    static double DoubleAt(const Word* words, std::size_t at) {
        return std::bit_cast<double>(std::array<Word, 2>{words[at], words[at + 1]});
    }

    std::vector<Block> blocks_;
    Word* next_ = nullptr;        // where the next entry goes in the last block
    Word* end_ = nullptr;         // the end of the last block
    Word* last_entry_ = nullptr;  // where the last entry starts
    Word* touched_ = nullptr;     // the last block's pages before this one are in memory
    // The block after the last one, taken ahead of need, and how many of its words are touched.
    std::unique_ptr<Word[]> spare_;
    std::size_t spare_touched_ = 0;
    std::size_t words_when_prepared_ = 0;  // WordsInUse at the last preparation
    std::size_t room_to_prepare_ = 0;      // words: what the last drawing that added some took
    std::size_t full_blocks_words_ = 0;    // the words in use in all blocks but the last
    UserScale scale_;
    std::size_t calls_ = 0;
};

template <typename F>
void DrawingRecord::ForEach(F&& f) const {
    UserScale scale;  // every record starts with the scale in force
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const Word* words = blocks_[i].words.get();
        const std::size_t used = Used(i);
        for (std::size_t at = 0; at < used;) {
            const Word head = words[at];
            const auto entry = static_cast<Entry>(head >> kEntryShift);
            if (entry == Entry::Scale) {
                scale = {FloatAt(words, at + 1), FloatAt(words, at + 2), DoubleAt(words, at + 3),
                         DoubleAt(words, at + 5)};
                at += kScaleWords;
                continue;
            }
            DrawnCall call;
            call.pen_width = static_cast<int>((head >> kPenShift) & kPenMask);
            if (!(head & kForeground)) {
                call.colour =
                    Colour{static_cast<std::uint8_t>(head >> 16),
                           static_cast<std::uint8_t>(head >> 8), static_cast<std::uint8_t>(head)};
            }
            call.scale = &scale;
            call.x1 = FloatAt(words, at + 1);
            call.y1 = FloatAt(words, at + 2);
            if (entry == Entry::Line) {
                call.kind = DrawnCall::Kind::Line;
                call.x2 = FloatAt(words, at + 3);
                call.y2 = FloatAt(words, at + 4);
                at += kLineWords;
            } else {
                at += kPointWords;
            }
            f(static_cast<const DrawnCall&>(call));
        }
    }
}

}  // namespace catena
