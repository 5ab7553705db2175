// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/extras/pass_frames.h"

#include <algorithm>

namespace catena {

// Members are built in the header's order: the copied entries and the canvas must exist before the
// drawing and the replay that use them.
PassFrames::PassFrames(const PictureRequest& request, int ratio)
    : entries_(request.entries.begin(), request.entries.end()),
      canvas_(request.width * ratio, request.height * ratio, request.background),
      drawing_(canvas_, request.basis_width, request.basis_height, ratio, request.foreground),
      replay_(entries_, drawing_) {}

int PassFrames::Next() {
    // With three steps the calls give 0, 1, 2 and then 2 again, without drawing.
    const int step = std::min(next_, Count() - 1);
    if (next_ < Count()) {
        replay_.DrawStep(static_cast<std::size_t>(step), drawing_);
        ++next_;
    }
    return step;
}

}  // namespace catena
