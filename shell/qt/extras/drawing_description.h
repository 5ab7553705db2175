// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's drawing as assistive tools describe it: "Disegno", holding how many passes,
// and the last one's inputs in the legend's words. It follows the passes; its words are made
// only when an assistive tool asks for them, since a pass's click would wait for them.
#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "plot/drawing_follower.h"
#include "plot/legend_rows.h"
#include "plot/plot_window.h"
#include "shell/qt/adapter/accessible_objects.h"
#include "shell/qt/adapter/drawing_surface.h"

namespace catena {

// How many passes the drawing holds, and the last one's cells under the legend's headings.
QString DrawingDescription(const std::vector<PassSummary>& summaries);

class DrawingDescriber final {
  public:
    // Both must outlive the describer.
    DrawingDescriber(DrawingSurface& surface, PlotWindow& plot);
    ~DrawingDescriber();
    DrawingDescriber(const DrawingDescriber&) = delete;
    DrawingDescriber& operator=(const DrawingDescriber&) = delete;

  private:
    void Describe() {
        if (description_) {
            description_->Changed();
        }
    }

    QPointer<SurfaceDescription> description_;  // the surface's child
    DrawingFollower follower_;
};

}  // namespace catena
