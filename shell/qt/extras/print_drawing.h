// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Stampa…": Qt's print dialog with its preview. Under a title line with the date, the drawing
// is fitted to the page in its true shape, on white paper in the window's colours otherwise, and
// the legend of the passes stands under it; rows that do not fit go on to the pages after. A4 by
// default, in the orientation that fits the drawing, with margins a printer does not cut.
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "plot/pass_summary.h"
#include "shell/program/plot_texts.h"
#include "shell/qt/drawing/drawing_export.h"

namespace catena {

// The least margin on every side, in millimetres.
inline constexpr double kPrintedMargin = 10;

// Above this many passes the drawing is printed as a picture, at the printer's resolution up to
// kLargestPrintedDotsPerInch, and the explorer's figure as vectors over it. Qt's PDF and preview
// engines hold a page's vectors until the page ends: printed to a PDF file at 1200 dpi, 100
// passes peaked 19 MB above the program, 10,000 passes 891 MB. The picture peaked at 21 MB for
// 2 passes and 23 MB for 10,000, its size the page's; below this, vectors take less and stay
// sharp at any size.
inline constexpr std::size_t kLargestVectorPrint = 100;
inline constexpr double kLargestPrintedDotsPerInch = 300;

// How the drawing is put on the page: by its number of passes, or as told.
enum class PrintedDrawing { BySize, Vectors, Picture };

// A4, in the orientation of the drawing's true shape, with the margins.
void SetUpPrintedPage(QPagedPaintDevice& device, const DrawingView& view);

// The title line, the drawing and its legend onto the pages of any paged device: a printer, a PDF
// writer. False when nothing could be painted, or the progress stopped it.
bool PaintDrawingPages(QPagedPaintDevice& device, const DrawingView& view,
                       const std::vector<PassSummary>& summaries,
                       const QString& title = kPrintedTitle, const ReplayedPass& progress = {},
                       PrintedDrawing how = PrintedDrawing::BySize);

// The preview, from which the user prints; a failure, printing to a file included, is shown in
// a message box.
void PrintDrawingAsked(QWidget* parent, const DrawingView& view,
                       const std::vector<PassSummary>& summaries,
                       const QString& title = kPrintedTitle);

}  // namespace catena
