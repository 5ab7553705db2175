// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/drawing_description.h"

#include "plot/legend_rows.h"
#include "shell/qt/adapter/qt_text.h"

namespace catena {

QString DrawingDescription(const std::vector<PassSummary>& summaries) {
    return ToQString(PassesDescription(summaries));
}

DrawingDescriber::DrawingDescriber(DrawingSurface& surface, PlotWindow& plot)
    : description_(new SurfaceDescription(
          surface, [&plot] { return DrawingDescription(plot.Summaries()); })),
      follower_(plot, [this] { Describe(); }) {
    surface.setAccessibleName(kDrawingAccessibleName);
}

DrawingDescriber::~DrawingDescriber() {
    delete description_;
}

}  // namespace catena
