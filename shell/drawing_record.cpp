#include "shell/drawing_record.h"

namespace catena {

void DrawingRecord::SetScale(const UserScale& scale) {
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    AddScaleEntry();
}

void DrawingRecord::Clear() {
    // The memory goes too: a cleared drawing should not hold what the last one needed.
    std::vector<Block>().swap(blocks_);
    next_ = end_ = last_entry_ = nullptr;
    calls_ = 0;
    AddScaleEntry();
}

void DrawingRecord::StartBlock() {
    if (!blocks_.empty()) {
        blocks_.back().size = static_cast<std::size_t>(next_ - blocks_.back().words.get());
    }
    // Every word is written before it is read: the block needs no clearing.
    Block& block = blocks_.emplace_back(Block{std::make_unique_for_overwrite<Word[]>(kBlockWords)});
    next_ = block.words.get();
    end_ = next_ + kBlockWords;
}

void DrawingRecord::AddScaleEntry() {
    // A scale that no call used is replaced: a form sets the width and then the height.
    if (last_entry_ && static_cast<Entry>(*last_entry_ >> kEntryShift) == Entry::Scale) {
        next_ = last_entry_;
    }
    Word* entry = StartEntry(kScaleWords);
    entry[0] = static_cast<Word>(Entry::Scale) << kEntryShift;
    entry[1] = std::bit_cast<Word>(scale_.width);
    entry[2] = std::bit_cast<Word>(scale_.height);
    const auto x = std::bit_cast<std::array<Word, 2>>(scale_.pixels_per_unit_x);
    const auto y = std::bit_cast<std::array<Word, 2>>(scale_.pixels_per_unit_y);
    std::copy(x.begin(), x.end(), entry + 3);
    std::copy(y.begin(), y.end(), entry + 5);
}

}  // namespace catena
