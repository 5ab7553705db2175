// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's drawing as assistive tools read it in the page, as on the desktop: a picture
// named "Disegno", described by how many passes it holds and the last one's cells, anew after
// each pass and each erasing.
#pragma once

#include "plot/pass_observer.h"
#include "plot/plot_window.h"
#include "shell/web/web_form.h"

namespace catena {

class DrawingDescriber final : public PassObserver {
  public:
    DrawingDescriber(WebForm& form, PlotWindow& plot);
    ~DrawingDescriber() override;
    DrawingDescriber(const DrawingDescriber&) = delete;
    DrawingDescriber& operator=(const DrawingDescriber&) = delete;

    void PassStarted() override {}
    void PassEnded() override { Describe(); }
    void DrawingCleared() override { Describe(); }

  private:
    void Describe();

    WebForm& form_;
    PlotWindow& plot_;
};

}  // namespace catena
