// What a drawing surface drew since it was last cleared, call by call, in user units as the form
// passed them and with the user scale in force at each call. The exports are made from it, so
// that they show what the screen shows, redrawn at any size.
//
// A pass adds about a thousand calls and a session may add thousands of passes, so the calls are
// packed into 32-bit words: a point takes 12 bytes, a line 20, a change of scale 28. The words
// are kept in blocks of a fixed size, so that a long record never stops a pass to move itself
// and holds at most one block more than it needs.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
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

    // The scale of the calls that follow; a scale equal to the one in force adds nothing.
    void SetScale(const UserScale& scale);
    const UserScale& Scale() const { return scale_; }

    // Pen widths outside 1 to 3 are held to the nearest of them, as the surface draws them.
    void AddPoint(float x, float y, int pen_width, std::optional<Colour> colour);
    void AddLine(float x1, float y1, float x2, float y2, int pen_width,
                 std::optional<Colour> colour);
    // Cls: no call is left; the scale stays in force.
    void Clear();

    // Points and lines recorded.
    std::size_t Calls() const { return calls_; }
    // What the record holds on the heap.
    std::size_t Bytes() const {
        return blocks_.capacity() * sizeof(Block) + blocks_.size() * kBlockWords * sizeof(Word);
    }

    // Calls f(const DrawnCall&) for every point and line, in the order drawn.
    template <typename F>
    void ForEach(F&& f) const;

  private:
    using Word = std::uint32_t;
    using Block = std::vector<Word>;
    static constexpr std::size_t kBlockWords = 16384;  // 64 KiB
    // The first word of an entry: what it is, and for a point or a line its pen and colour.
    enum class Entry : std::uint32_t { Scale = 0, Point = 1, Line = 2 };
    static constexpr int kEntryShift = 28;
    static constexpr int kPenShift = 24;
    static constexpr std::uint32_t kPenMask = 3;
    static constexpr std::uint32_t kForeground = 1u << 26;
    static constexpr std::size_t kScaleWords = 7;
    static constexpr std::size_t kPointWords = 3;
    static constexpr std::size_t kLineWords = 5;

    // Room for an entry of that many words in the last block; an entry never spans two.
    void StartEntry(std::size_t words);
    void AddHead(Entry entry, int pen_width, std::optional<Colour> colour, std::size_t words);
    void Add(Word word) { blocks_.back().push_back(word); }
    void AddFloat(float value) { Add(std::bit_cast<Word>(value)); }
    void AddScaleEntry();
    static float FloatAt(const Block& block, std::size_t at) {
        return std::bit_cast<float>(block[at]);
    }
    static double DoubleAt(const Block& block, std::size_t at) {
        return std::bit_cast<double>(std::array<Word, 2>{block[at], block[at + 1]});
    }

    std::vector<Block> blocks_;
    std::size_t last_entry_ = 0;  // where the last entry starts in the last block
    UserScale scale_;
    std::size_t calls_ = 0;
};

template <typename F>
void DrawingRecord::ForEach(F&& f) const {
    UserScale scale;  // every record starts with the scale in force
    for (const Block& block : blocks_) {
        for (std::size_t at = 0; at < block.size();) {
            const Word head = block[at];
            const auto entry = static_cast<Entry>(head >> kEntryShift);
            if (entry == Entry::Scale) {
                scale = {FloatAt(block, at + 1), FloatAt(block, at + 2), DoubleAt(block, at + 3),
                         DoubleAt(block, at + 5)};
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
            call.x1 = FloatAt(block, at + 1);
            call.y1 = FloatAt(block, at + 2);
            if (entry == Entry::Line) {
                call.kind = DrawnCall::Kind::Line;
                call.x2 = FloatAt(block, at + 3);
                call.y2 = FloatAt(block, at + 4);
                at += kLineWords;
            } else {
                at += kPointWords;
            }
            f(static_cast<const DrawnCall&>(call));
        }
    }
}

}  // namespace catena
