// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/print_drawing.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <variant>

#include "shell/drawing_runtime.h"
#include "shell/file_output.h"
#include "shell/qt/drawing/file_output_device.h"
#include "shell/qt/extras/output_progress.h"
#include "shell/qt/extras/pass_legend.h"

namespace catena {
namespace {

constexpr double kLegendPointSize = 9;
constexpr double kTitlePointSize = 12;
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

// Today in Italian: "25 dicembre 2026".
QString Today() {
    return QLocale(QLocale::Italian).toString(QDate::currentDate(), "d MMMM yyyy");
}

// The title at the left of the line, the date at its right; the line's height.
double PaintTitle(QPainter& painter, const QRectF& page, const QString& title) {
    const QFont legend_font = painter.font();
    QFont font = legend_font;
    font.setPointSizeF(kTitlePointSize);
    font.setBold(true);
    painter.setFont(font);
    const double height = painter.fontMetrics().height() * 1.5;
    const QRectF line(page.topLeft(), QSizeF(page.width(), height));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, title);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(line, Qt::AlignRight | Qt::AlignTop, Today());
    painter.setFont(legend_font);
    return height;
}

// The drawing as a picture at the device's resolution up to the largest, placed where its vectors
// would be; the overlay drawn over it on the device. Its memory is the picture's, whatever the
// passes.
bool PaintPicture(QPainter& painter, QPaintDevice& device, const DrawingView& view,
                  const QRectF& target, const ReplayedPass& progress) {
    const DrawingPlacement placement = TrueShapeIn(view, target);
    const double shrink =
        std::min(1.0, kLargestPrintedDotsPerInch / std::max(1, device.logicalDpiX()));
    const QSizeF placed(view.size.width() * placement.across, view.size.height() * placement.down);
    QImage picture((placed * shrink).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int dots_per_metre = int(std::lround(device.logicalDpiX() * shrink / 0.0254));
    picture.setDotsPerMeterX(dots_per_metre);
    picture.setDotsPerMeterY(dots_per_metre);
    picture.fill(view.background);
    DrawingView drawing = view;
    drawing.overlay = {};
    {
        QPainter on_picture(&picture);
        if (!RenderDrawing(
                on_picture, drawing,
                {QPointF(0, 0), placement.across * shrink, placement.down * shrink, false},
                progress)) {
            return false;
        }
    }
    const QRectF client(placement.origin, placed);
    painter.drawImage(client, picture);
    if (view.overlay) {
        painter.save();
        painter.setClipRect(client, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing);
        const UserScale scale = ScaleOf(view);
        view.overlay(painter, QTransform(scale.pixels_per_unit_x * placement.across, 0, 0,
                                         scale.pixels_per_unit_y * placement.down,
                                         placement.origin.x(), placement.origin.y()));
        painter.restore();
    }
    return true;
}

}  // namespace

void SetUpPrintedPage(QPagedPaintDevice& device, const DrawingView& view) {
    const QSizeF shape = TrueShapeSize(view);
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4),
        shape.width() >= shape.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(kPrintedMargin, kPrintedMargin, kPrintedMargin, kPrintedMargin),
        QPageLayout::Millimeter));
}

bool PaintDrawingPages(QPagedPaintDevice& device, const DrawingView& view,
                       const std::vector<PassSummary>& summaries, const QString& title,
                       const ReplayedPass& progress, PrintedDrawing how) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // White paper; the drawing keeps the window's colours otherwise.
    DrawingView on_paper = view;
    on_paper.background = Qt::white;
    const QRectF page(0, 0, device.width(), device.height());
    const LegendTable table = MeasureTable(painter, summaries, page.width());
    painter.setPen(Qt::black);
    const double title_height = PaintTitle(painter, page, title);

    // The first page: the title, the drawing, the headings and as many rows as fit under it.
    const auto lines_per_page =
        std::max<std::size_t>(2, std::size_t(page.height() / table.row_height));
    const std::size_t first_lines = std::min<std::size_t>(
        table.rows.size() + 1,
        std::max<std::size_t>(2, std::size_t(kLargestLegendShare * lines_per_page)));
    // A line's height between the drawing and the legend.
    const double legend_height = double(first_lines + 1) * table.row_height;
    const QRectF drawing_area(page.left(), page.top() + title_height, page.width(),
                              page.height() - title_height - legend_height);
    if (how == PrintedDrawing::BySize) {
        std::size_t passes = 0;
        for (const DrawingEntry& entry : view.entries) {
            passes += std::holds_alternative<PassInputs>(entry) ? 1 : 0;
        }
        how = passes > kLargestVectorPrint ? PrintedDrawing::Picture : PrintedDrawing::Vectors;
    }
    if (!(how == PrintedDrawing::Picture
              ? PaintPicture(painter, device, on_paper, drawing_area, progress)
              : RenderFitted(painter, on_paper, drawing_area, progress))) {
        return false;
    }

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
    return true;
}

namespace {

void ShowFailure(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// Printing to a PDF file: written beside it and put in place once complete, as the exports are,
// so that a failure leaves a file of that name as it was and says why.
void PrintToFile(QWidget* parent, QPrinter& printer, const DrawingView& view,
                 const std::vector<PassSummary>& summaries, const QString& title) {
    FileOutput output(printer.outputFileName().toStdString());
    if (!output.Failed()) {
        OutputProgress progress(parent, QString::fromUtf8("Stampa del disegno…"),
                                view.entries.size());
        bool complete = false;
        {
            FileOutputDevice device(output);
            QPdfWriter pdf(&device);
            pdf.setTitle(title);
            pdf.setCreator(kPrintedTitle);
            pdf.setResolution(printer.resolution());
            pdf.setPageLayout(printer.pageLayout());
            complete = PaintDrawingPages(pdf, view, summaries, title, progress.Callback());
        }
        if (!complete && !output.Failed()) {
            output.Abandon();
            if (!progress.Stopped()) {
                ShowFailure(parent, QString::fromStdString(SaveFailure(
                                        output.Path(), "la pagina non si può disegnare")));
            }
            return;
        }
    }
    if (const auto failure = output.Commit()) {
        ShowFailure(parent, QString::fromStdString(SaveFailure(output.Path(), *failure)));
    }
}

}  // namespace

void PrintDrawingAsked(QWidget* parent, const DrawingView& view,
                       const std::vector<PassSummary>& summaries, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrintedPage(printer, view);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(kDialogTitle);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        // The preview paints through an engine of its own; a PDF engine is
        // the file itself.
        const QPaintEngine* engine = target->paintEngine();
        if (engine && engine->type() == QPaintEngine::Pdf && !target->outputFileName().isEmpty()) {
            PrintToFile(&dialog, *target, view, summaries, title);
            return;
        }
        OutputProgress progress(&dialog, QString::fromUtf8("Stampa del disegno…"),
                                view.entries.size());
        if (!PaintDrawingPages(*target, view, summaries, title, progress.Callback()) &&
            !progress.Stopped()) {
            ShowFailure(&dialog, QString::fromUtf8("Impossibile stampare il disegno."));
        }
    });
    dialog.exec();
}

}  // namespace catena
