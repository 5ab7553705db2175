// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's drawing as assistive tools read it in the page, as on the desktop: a picture
// named "Disegno", described by how many passes it holds and the last one's cells. The page
// cannot know when an assistive tool reads it, so it is written anew at the animation frame after
// a pass or an erasing, once however many passes the frame follows.
#pragma once

#include "plot/drawing_follower.h"
#include "plot/plot_window.h"
#include "shell/web/web_form.h"

namespace catena {

class DrawingDescriber final {
  public:
    DrawingDescriber(WebForm& form, PlotWindow& plot);

    // An animation frame: the description, if a pass or an erasing changed it.
    void Frame();

  private:
    void Stale();
    void Describe();

    WebForm& form_;
    PlotWindow& plot_;
    bool stale_ = false;
    DrawingFollower follower_{plot_, [this] { Stale(); }};
};

}  // namespace catena
