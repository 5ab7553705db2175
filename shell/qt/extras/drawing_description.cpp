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
    : surface_(surface), plot_(plot) {
    surface_.setAccessibleName(kDrawingAccessibleName);
    plot_.AddObserver(*this);
    Describe();
}

DrawingDescriber::~DrawingDescriber() {
    plot_.RemoveObserver(*this);
}

void DrawingDescriber::Describe() {
    // Qt tells assistive tools of the change.
    surface_.setAccessibleDescription(DrawingDescription(plot_.Summaries()));
}

}  // namespace catena
