#include "shell/drawing_record.h"

#include <algorithm>

namespace catena {

void DrawingRecord::SetScale(const UserScale& scale) {
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    AddScaleEntry();
}

void DrawingRecord::AddPoint(float x, float y, int pen_width, std::optional<Colour> colour) {
    AddHead(Entry::Point, pen_width, colour, kPointWords);
    AddFloat(x);
    AddFloat(y);
}

void DrawingRecord::AddLine(float x1, float y1, float x2, float y2, int pen_width,
                            std::optional<Colour> colour) {
    AddHead(Entry::Line, pen_width, colour, kLineWords);
    AddFloat(x1);
    AddFloat(y1);
    AddFloat(x2);
    AddFloat(y2);
}

void DrawingRecord::Clear() {
    // The memory goes too: a cleared drawing should not hold what the last one needed.
    std::vector<Block>().swap(blocks_);
    calls_ = 0;
    AddScaleEntry();
}

void DrawingRecord::StartEntry(std::size_t words) {
    if (blocks_.empty() || blocks_.back().size() + words > kBlockWords) {
        blocks_.emplace_back().reserve(kBlockWords);
    }
    last_entry_ = blocks_.back().size();
}

void DrawingRecord::AddHead(Entry entry, int pen_width, std::optional<Colour> colour,
                            std::size_t words) {
    StartEntry(words);
    Word head = static_cast<Word>(entry) << kEntryShift;
    head |= static_cast<Word>(std::clamp(pen_width, 1, 3)) << kPenShift;
    if (colour) {
        head |= Word{colour->r} << 16 | Word{colour->g} << 8 | colour->b;
    } else {
        head |= kForeground;
    }
    Add(head);
    ++calls_;
}

void DrawingRecord::AddScaleEntry() {
    // A scale that no call used is replaced: a form sets the width and then the height.
    if (!blocks_.empty() && !blocks_.back().empty() &&
        static_cast<Entry>(blocks_.back()[last_entry_] >> kEntryShift) == Entry::Scale) {
        blocks_.back().resize(last_entry_);
    }
    StartEntry(kScaleWords);
    Add(static_cast<Word>(Entry::Scale) << kEntryShift);
    AddFloat(scale_.width);
    AddFloat(scale_.height);
    for (double value : {scale_.pixels_per_unit_x, scale_.pixels_per_unit_y}) {
        for (Word half : std::bit_cast<std::array<Word, 2>>(value)) {
            Add(half);
        }
    }
}

}  // namespace catena
