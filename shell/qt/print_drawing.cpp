// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/print_drawing.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "shell/qt/pass_legend.h"

namespace catena {
namespace {

constexpr double kLegendPointSize = 9;
// The legend takes at most this share of the first page, under the drawing.
constexpr double kLargestLegendShare = 0.5;
constexpr const char* kDialogTitle = "Stampa il disegno";

// The legend's table as the page shows it: its columns' widths and its rows' height, the font
// shrunk until every column fits across the page.
struct LegendTable {
    QStringList headings = LegendHeadings();
    std::vector<LegendRow> rows;
    std::vector<double> widths;
    double row_height = 0;
    double swatch = 0;
};

LegendTable MeasureTable(QPainter& painter, const std::vector<PassSummary>& summaries,
                         double page_width) {
    LegendTable table;
    table.rows = MakeLegendRows(summaries);
    QFont font = painter.font();
    font.setPointSizeF(kLegendPointSize);
    for (int attempt = 0; attempt < 2; ++attempt) {
        painter.setFont(font);
        const QFontMetricsF metrics = painter.fontMetrics();
        const double padding = metrics.averageCharWidth();
        table.swatch = metrics.ascent();
        table.row_height = metrics.height() * 1.3;
        table.widths.assign(table.headings.size(), 0);
        for (std::size_t c = 0; c < table.widths.size(); ++c) {
            double widest = metrics.horizontalAdvance(table.headings[int(c)]);
            for (const LegendRow& row : table.rows) {
                widest = std::max(widest, metrics.horizontalAdvance(row.cells[int(c)]));
            }
            table.widths[c] = widest + padding + (c == 1 ? 2.5 * table.swatch : 0);
        }
        double total = 0;
        for (double width : table.widths) {
            total += width;
        }
        if (total <= page_width) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() * page_width / total);
    }
    return table;
}

// One line of the table at the top of the rectangle: the headings, or a row with its swatches.
void PaintLine(QPainter& painter, const LegendTable& table, const QStringList& cells,
               const LegendRow* row, QPointF at) {
    for (std::size_t c = 0; c < table.widths.size(); ++c) {
        double x = at.x();
        if (row && c == 1) {
            const double top = at.y() + (table.row_height - table.swatch) / 2;
            painter.setBrush(row->points);
            painter.drawRect(QRectF(x, top, table.swatch, table.swatch));
            painter.setBrush(row->curve);
            painter.drawRect(QRectF(x + 1.2 * table.swatch, top, table.swatch, table.swatch));
            x += 2.5 * table.swatch;
        }
        painter.drawText(QRectF(x, at.y(), table.widths[c], table.row_height),
                         Qt::AlignLeft | Qt::AlignVCenter, cells[int(c)]);
        at.rx() += table.widths[c];
    }
}

}  // namespace

void PaintDrawingPages(QPagedPaintDevice& device, const DrawingView& view,
                       const std::vector<PassSummary>& summaries) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return;
    }
    const QRectF page(0, 0, device.width(), device.height());
    const LegendTable table = MeasureTable(painter, summaries, page.width());
    painter.setPen(Qt::black);

    // The first page: the drawing above, the headings and as many rows as fit under it.
    const auto lines_per_page =
        std::max<std::size_t>(2, std::size_t(page.height() / table.row_height));
    const std::size_t first_lines = std::min<std::size_t>(
        table.rows.size() + 1,
        std::max<std::size_t>(2, std::size_t(kLargestLegendShare * lines_per_page)));
    // A line's height between the drawing and the legend.
    const double legend_height = double(first_lines + 1) * table.row_height;
    RenderFitted(painter, view,
                 QRectF(page.topLeft(), QSizeF(page.width(), page.height() - legend_height)));

    QPointF at(page.left(), page.bottom() - legend_height + table.row_height);
    PaintLine(painter, table, table.headings, nullptr, at);
    std::size_t lines_left = first_lines - 1;
    for (const LegendRow& row : table.rows) {
        if (lines_left == 0) {
            device.newPage();
            at = page.topLeft();
            PaintLine(painter, table, table.headings, nullptr, at);
            lines_left = lines_per_page - 1;
        }
        at.ry() += table.row_height;
        PaintLine(painter, table, row.cells, &row, at);
        --lines_left;
    }
}

void PrintDrawingAsked(QWidget* parent, const DrawingView& view,
                       const std::vector<PassSummary>& summaries) {
    QPrinter printer(QPrinter::HighResolution);
    // The plot window is wider than tall.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(kDialogTitle);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) { PaintDrawingPages(*target, view, summaries); });
    dialog.exec();
}

}  // namespace catena
