// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing_description.h"

#include <QStringList>

#include "shell/qt/pass_legend.h"

namespace catena {

// Tells the drawing in words for assistive technology: how many passes there are, then the last
// one as "heading: cell" pairs from its legend row, paired up to the end of the shorter list.
// DrawingDescriber ties this text to a surface and observes the plot for as long as it lives.
QString DrawingDescription(const std::vector<PassSummary>& summaries) {
    const auto count = static_cast<int>(summaries.size());
    if (count == 0) {
        return "Nessuna passata";
    }
    const QString passes = count == 1 ? QString("1 passata") : QString("%1 passate").arg(count);
    const QStringList headings = LegendHeadings();
    const QStringList cells = MakeLegendRow(summaries.back(), count).cells;
    QStringList told;
    for (qsizetype i = 0; i < headings.size() && i < cells.size(); ++i) {
        told << headings[i] + ": " + cells[i];
    }
    return passes + ". L'ultima: " + told.join("; ");
}

// The callback holds the plot by reference and builds the text anew at each call, so the plot must
// outlive the description.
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
