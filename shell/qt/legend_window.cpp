// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/legend_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shell/qt/pass_legend.h"

namespace catena {
namespace {

// The points' colour beside the curve's, as small squares.
QIcon Swatches(const QColor& points, const QColor& curve, int side) {
    // Two squares with a gap of 2 pixels: a side of 14 makes a pixmap of 30 by 14.
    QPixmap pixmap(2 * side + 2, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(points);
    // A one-pixel outline reaches one pixel beyond the given width and height, so side - 1 covers
    // exactly side pixels: 0 to 13 for a side of 14. The second square then covers 16 to 29, the
    // last column.
    painter.drawRect(0, 0, side - 1, side - 1);
    painter.setBrush(curve);
    painter.drawRect(side + 2, 0, side - 1, side - 1);
    return QIcon(pixmap);
}

}  // namespace

LegendWindow::LegendWindow(PlotWindow& plot, QWidget* form4)
    : QWidget(form4, Qt::Tool),
      plot_(plot),
      table_(new QTableWidget(this)),
      copy_(new QPushButton(kCopyText, this)) {
    setWindowTitle(kTitle);
    table_->setColumnCount(int(LegendHeadings().size()));
    table_->setHorizontalHeaderLabels(LegendHeadings());
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // The window's Ctrl+C copies the whole legend, never a single cell.
    table_->setFocusPolicy(Qt::NoFocus);
    // The same size as the pixmap that Swatches makes from this font height, so that the icon is
    // not scaled down.
    table_->setIconSize(QSize(2 * fontMetrics().height() + 2, fontMetrics().height()));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    connect(copy_, &QPushButton::clicked, this, &LegendWindow::CopyAsText);

    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &LegendWindow::CopyAsText);
    // The action has no menu or button; adding it to the window is what makes its shortcut work.
    addAction(copy);

    // Observing starts once the table is ready, since the plot's calls lead to Refresh. The first
    // Refresh then lists the passes already on the drawing.
    plot_.AddObserver(*this);
    Refresh();
}

LegendWindow::~LegendWindow() {
    // The plot must not be left calling a window that is gone.
    plot_.RemoveObserver(*this);
}

void LegendWindow::CopyAsText() {
    // Taken from the plot's summaries, not from the table's cells, so the table's state has no
    // effect on the copy.
    QGuiApplication::clipboard()->setText(LegendText(plot_.Summaries()));
}

void LegendWindow::Refresh() {
    // The whole table is made again each time. After an erase that leaves no summaries, the row
    // count drops to 0 and only the headings stay.
    const std::vector<LegendRow> rows = MakeLegendRows(plot_.Summaries());
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < int(rows[r].cells.size()); ++c) {
            auto* item = new QTableWidgetItem(rows[r].cells[c]);
            // Column 1 is the colours' cell in the order of LegendHeadings; the swatches must move
            // with it.
            if (c == 1) {
                item->setIcon(Swatches(rows[r].points, rows[r].curve, fontMetrics().height()));
            }
            // The table owns the item and deletes the one that it replaces.
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
    // The rows are in pass order, so the latest pass is at the bottom.
    table_->scrollToBottom();
}

QSize LegendWindow::sizeHint() const {
    constexpr int kRowsInSight = 6;
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * table_->frameWidth();
    // The header's length is the sum of the column widths, which Refresh has fitted to the
    // contents. Room for the vertical scroll bar is added so that its appearance does not cover a
    // column.
    const int width = table_->horizontalHeader()->length() + frame + margins.left() +
                      margins.right() + table_->verticalScrollBar()->sizeHint().width();
    // The vertical header is hidden but still sets the row height: with a default of 30 pixels,
    // the six rows take 180.
    const int height = table_->horizontalHeader()->height() +
                       kRowsInSight * table_->verticalHeader()->defaultSectionSize() + frame +
                       copy_->sizeHint().height() + layout()->spacing() + margins.top() +
                       margins.bottom();
    return {width, height};
}

}  // namespace catena
