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
    : plot_(plot), description_(new SurfaceDescription(surface, [&plot] {
          return DrawingDescription(plot.Summaries());
      })) {
    surface.setAccessibleName(kDrawingAccessibleName);
    plot_.AddObserver(*this);
}

DrawingDescriber::~DrawingDescriber() {
    plot_.RemoveObserver(*this);
    delete description_;
}

}  // namespace catena
