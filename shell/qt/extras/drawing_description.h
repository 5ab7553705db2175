// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's drawing as assistive tools describe it: "Disegno", holding how many passes,
// and the last one's inputs in the legend's words. It follows the passes.
#pragma once

#include <QString>
#include <vector>

#include "plot/legend_rows.h"
#include "plot/pass_observer.h"
#include "plot/plot_window.h"
#include "shell/qt/adapter/drawing_surface.h"

namespace catena {

// How many passes the drawing holds, and the last one's cells under the legend's headings.
QString DrawingDescription(const std::vector<PassSummary>& summaries);

class DrawingDescriber final : public PassObserver {
  public:
    // Both must outlive the describer.
    DrawingDescriber(DrawingSurface& surface, PlotWindow& plot);
    ~DrawingDescriber() override;
    DrawingDescriber(const DrawingDescriber&) = delete;
    DrawingDescriber& operator=(const DrawingDescriber&) = delete;

    void PassStarted() override {}
    void PassEnded() override { Describe(); }
    void DrawingCleared() override { Describe(); }

  private:
    void Describe();

    DrawingSurface& surface_;
    PlotWindow& plot_;
};

}  // namespace catena
