// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's drawing as what it is made of since it was last erased: each activation with
// the aspect factor it scaled with, and each pass with the inputs it read when it started. This
// holds a few hundred bytes a pass, where the calls that a pass makes take a thousand times more;
// the screen, the legend, every export and a lesson are made from it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "plot/pass_inputs.h"
#include "shell/runtime.h"
#include "shell/user_scale.h"

namespace catena {

// An activation: the scale set from the aspect factor, and the axes.
struct ActivationEntry {
    double Incr = 0;
};

using DrawingEntry = std::variant<ActivationEntry, PassInputs>;

class DrawingModel {
  public:
    void Clear();
    void AddActivation(double Incr);
    void AddPass(const PassInputs& inputs);

    // In the order they were drawn.
    std::span<const DrawingEntry> Entries() const { return entries_; }
    std::size_t PassCount() const { return pass_count_; }
    // Entries that the model has room for without taking more memory.
    std::size_t Capacity() const { return entries_.capacity(); }

  private:
    std::vector<DrawingEntry> entries_;
    std::size_t pass_count_ = 0;
};

// Told of each pass drawn anew, once it has ended: what it read, what it did and how many passes
// have been drawn so far; false stops the drawing there.
using ReplayedPass =
    std::function<bool(const PassInputs& inputs, const PassRecord& pass, std::size_t passes_drawn)>;

// Draws the entries anew through the real activation and pass, making the calls that they made
// in the same order. Only the runtime's drawing and its message box are used; the runtime is
// expected to answer each message at once, without showing it. Gives the origin and field that
// the last activation set, for the passes after it; nothing when the callback stopped the
// drawing before the end.
std::optional<PassOrigin> ReplayDrawing(std::span<const DrawingEntry> entries, Runtime& runtime,
                                        const ReplayedPass& replayed = {});

// The user scale in force once the entries are drawn on a client area of that size, in logical
// pixels: what the last activation set; a unit a pixel before any.
UserScale ScaleOfDrawing(std::span<const DrawingEntry> entries, double client_width,
                         double client_height);

}  // namespace catena
