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
    AddHead(Entry::Point, pen_width, colour);
    AddFloat(x);
    AddFloat(y);
}

void DrawingRecord::AddLine(float x1, float y1, float x2, float y2, int pen_width,
                            std::optional<Colour> colour) {
    AddHead(Entry::Line, pen_width, colour);
    AddFloat(x1);
    AddFloat(y1);
    AddFloat(x2);
    AddFloat(y2);
}

void DrawingRecord::Clear() {
    // The memory goes too: a cleared drawing should not hold what the last one needed.
    std::vector<std::uint32_t>().swap(words_);
    calls_ = 0;
    AddScaleEntry();
}

void DrawingRecord::AddHead(Entry entry, int pen_width, std::optional<Colour> colour) {
    last_entry_ = words_.size();
    std::uint32_t head = static_cast<std::uint32_t>(entry) << kEntryShift;
    head |= static_cast<std::uint32_t>(std::clamp(pen_width, 1, 3)) << kPenShift;
    if (colour) {
        head |= std::uint32_t{colour->r} << 16 | std::uint32_t{colour->g} << 8 | colour->b;
    } else {
        head |= kForeground;
    }
    words_.push_back(head);
    ++calls_;
}

void DrawingRecord::AddScaleEntry() {
    // A scale that no call used is replaced: a form sets the width and then the height.
    if (!words_.empty() && static_cast<Entry>(words_[last_entry_] >> kEntryShift) == Entry::Scale) {
        words_.resize(last_entry_);
    }
    last_entry_ = words_.size();
    words_.push_back(static_cast<std::uint32_t>(Entry::Scale) << kEntryShift);
    AddFloat(scale_.width);
    AddFloat(scale_.height);
    for (double value : {scale_.pixels_per_unit_x, scale_.pixels_per_unit_y}) {
        const auto halves = std::bit_cast<std::array<std::uint32_t, 2>>(value);
        words_.insert(words_.end(), halves.begin(), halves.end());
    }
}

}  // namespace catena
