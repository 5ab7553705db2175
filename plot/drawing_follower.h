// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Follows the plot window's drawing for what only needs to know that it changed (its description
// for assistive tools): told after each pass that ended and each erasing, for as long as it
// lives.
#pragma once

#include <functional>
#include <utility>

#include "plot/pass_observer.h"
#include "plot/plot_window.h"

namespace catena {

class DrawingFollower final : public PassObserver {
  public:
    // The window must outlive the follower.
    DrawingFollower(PlotWindow& plot, std::function<void()> changed)
        : plot_(plot), changed_(std::move(changed)) {
        plot_.AddObserver(*this);
    }
    ~DrawingFollower() override { plot_.RemoveObserver(*this); }
    DrawingFollower(const DrawingFollower&) = delete;
    DrawingFollower& operator=(const DrawingFollower&) = delete;

    void PassStarted() override {}
    void PassEnded() override { changed_(); }
    void DrawingCleared() override { changed_(); }

  private:
    PlotWindow& plot_;
    std::function<void()> changed_;
};

}  // namespace catena
