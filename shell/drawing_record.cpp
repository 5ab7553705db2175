// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/drawing_record.h"

#include <cstdint>

namespace catena {
namespace {

constexpr std::uintptr_t kPageBytes = 4096;  // the smallest page of the machines it runs on

// One write into every page of the words from first up to end, so that each is in memory: the
// first word, then the first of each page after it.
void TouchPages(std::uint32_t* first, std::uint32_t* end) {
    for (auto at = reinterpret_cast<std::uintptr_t>(first);
         at < reinterpret_cast<std::uintptr_t>(end); at = (at | (kPageBytes - 1)) + 1) {
        // The word is written again before it is read; volatile keeps this write.
        *reinterpret_cast<volatile std::uint32_t*>(at) = 0;
    }
}

}  // namespace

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
    spare_.reset();
    next_ = end_ = last_entry_ = touched_ = nullptr;
    full_blocks_words_ = words_when_prepared_ = 0;
    calls_ = 0;
    AddScaleEntry();
}

void DrawingRecord::StartBlock() {
    if (!blocks_.empty()) {
        blocks_.back().size = static_cast<std::size_t>(next_ - blocks_.back().words.get());
        full_blocks_words_ += blocks_.back().size;
    }
    // Every word is written before it is read: the block needs no clearing.
    std::size_t touched = 0;
    std::unique_ptr<Word[]> words;
    if (spare_) {
        words = std::move(spare_);
        touched = spare_touched_;
    } else {
        words = std::make_unique_for_overwrite<Word[]>(kBlockWords);
    }
    Block& block = blocks_.emplace_back(Block{std::move(words)});
    next_ = block.words.get();
    end_ = next_ + kBlockWords;
    touched_ = next_ + touched;
}

std::size_t DrawingRecord::WordsInUse() const {
    return blocks_.empty()
               ? 0
               : full_blocks_words_ + static_cast<std::size_t>(next_ - blocks_.back().words.get());
}

void DrawingRecord::PrepareRoomLikeTheLast() {
    const std::size_t in_use = WordsInUse();
    if (in_use > words_when_prepared_) {
        room_to_prepare_ = std::min(in_use - words_when_prepared_, kBlockWords);
    }
    words_when_prepared_ = in_use;
    // Writing has touched what lies before the next entry.
    Word* const from = std::max(touched_, next_);
    const auto room_left = static_cast<std::size_t>(end_ - next_);
    if (room_to_prepare_ <= room_left) {
        TouchPages(from, next_ + room_to_prepare_);
        touched_ = std::max(touched_, next_ + room_to_prepare_);
        return;
    }
    // An entry never spans two blocks, so what does not fit goes into the next one.
    TouchPages(from, end_);
    touched_ = end_;
    if (!spare_) {
        spare_ = std::make_unique_for_overwrite<Word[]>(kBlockWords);
        spare_touched_ = 0;
        // Taking it in then allocates nothing either.
        blocks_.reserve(blocks_.size() + 1);
    }
    const std::size_t in_spare = room_to_prepare_ - room_left;
    if (in_spare > spare_touched_) {
        TouchPages(spare_.get() + spare_touched_, spare_.get() + in_spare);
        spare_touched_ = in_spare;
    }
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
