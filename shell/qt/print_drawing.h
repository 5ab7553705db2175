// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Stampa…": Qt's print dialog with its preview. The drawing is fitted to the page in its true
// shape, and the legend of the passes stands under it; rows that do not fit go on to the pages
// after.
#pragma once

#include <QPagedPaintDevice>
#include <QWidget>
#include <vector>

#include "plot/pass_summary.h"
#include "shell/qt/drawing_export.h"

namespace catena {

// The drawing and its legend onto the pages of any paged device: a printer, a PDF writer.
void PaintDrawingPages(QPagedPaintDevice& device, const DrawingView& view,
                       const std::vector<PassSummary>& summaries);

// The preview, from which the user prints.
void PrintDrawingAsked(QWidget* parent, const DrawingView& view,
                       const std::vector<PassSummary>& summaries);

}  // namespace catena
