// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The last pass of a drawing played step by step, as the desktop's animation shows it: the
// drawing as it was before the pass, then the pass's points appearing a step a frame, drawn
// anew into a pixel canvas at a whole number of device pixels to a logical pixel. The page
// paints the explorer's figure of each step over its frame and records the frames as a video.
#pragma once

#include <vector>

#include "construction/pass_record.h"
#include "plot/drawing_model.h"
#include "shell/pass_replay.h"
#include "shell/pixel_canvas.h"
#include "shell/web/extras/drawing_picture.h"

namespace catena {

class PassFrames {
  public:
    // The request's entries must hold a pass; they are copied, for the window may draw on.
    PassFrames(const PictureRequest& request, int ratio);

    // The steps of the last pass, one frame each.
    int Count() const { return replay_.Count(); }
    const PassRecord& Pass() const { return replay_.Pass(); }
    // The user scale that the pass drew in.
    const UserScale& Scale() const { return drawing_.Scale(); }

    // Draws the next step into the picture, the last one again once all are drawn; its index.
    int Next();
    const PixelCanvas& Picture() const { return canvas_; }

  private:
    std::vector<DrawingEntry> entries_;
    PixelCanvas canvas_;
    PixelDrawing drawing_;
    PassReplay replay_;
    int next_ = 0;
};

}  // namespace catena
