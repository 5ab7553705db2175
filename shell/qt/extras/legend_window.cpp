// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/legend_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/qt/extras/legend_placement.h"
#include "shell/qt/extras/pass_legend.h"

namespace catena {
namespace {

// The points' colour beside the curve's, as small squares.
QIcon Swatches(const QColor& points, const QColor& curve, int side) {
    QPixmap pixmap(2 * side + 2, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(points);
    painter.drawRect(0, 0, side - 1, side - 1);
    painter.setBrush(curve);
    painter.drawRect(side + 2, 0, side - 1, side - 1);
    return QIcon(pixmap);
}

// The legend is useful from this many rows in sight and this many characters across.
constexpr int kLeastRows = 2;
constexpr int kLeastCharacters = 40;

}  // namespace

LegendWindow::LegendWindow(PlotWindow& plot, FormWindow& form4)
    : QWidget(&form4, Qt::Tool),
      plot_(plot),
      form4_(form4),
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
    table_->setIconSize(QSize(2 * fontMetrics().height() + 2, fontMetrics().height()));
    Empty();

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
    addAction(copy);

    auto* close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

LegendWindow::~LegendWindow() {
    if (attached_) {
        plot_.RemoveObserver(*this);
    }
}

void LegendWindow::CopyAsText() {
    QGuiApplication::clipboard()->setText(LegendText(plot_.Summaries()));
}

void LegendWindow::showEvent(QShowEvent* event) {
    // Shown again, after passes or an erase it did not follow: every pass, once.
    if (!attached_) {
        plot_.AddObserver(*this);
        attached_ = true;
        Empty();
        AddRows();
    }
    if (!placed_) {
        PlaceClearOfTheControls();
        placed_ = true;
    }
    QWidget::showEvent(event);
}

void LegendWindow::hideEvent(QHideEvent* event) {
    if (attached_) {
        plot_.RemoveObserver(*this);
        attached_ = false;
    }
    QWidget::hideEvent(event);
}

void LegendWindow::Empty() {
    table_->setRowCount(0);
    // Each row widens the columns it does not fit.
    table_->resizeColumnsToContents();
}

void LegendWindow::AddRows() {
    const std::vector<PassSummary>& summaries = plot_.Summaries();
    const int listed = table_->rowCount();
    const int count = int(summaries.size());
    if (count <= listed) {
        return;
    }
    table_->setRowCount(count);
    const int side = fontMetrics().height();
    // As the view sizes a column to its contents, a pixel for the grid included.
    const int grid = table_->showGrid() ? 1 : 0;
    for (int r = listed; r < count; ++r) {
        const LegendRow row = MakeLegendRow(summaries[std::size_t(r)], r + 1);
        for (int c = 0; c < int(row.cells.size()); ++c) {
            auto* item = new QTableWidgetItem(row.cells[c]);
            if (c == 1) {
                item->setIcon(Swatches(row.points, row.curve, side));
            }
            table_->setItem(r, c, item);
            const int width = table_->sizeHintForIndex(table_->model()->index(r, c)).width() + grid;
            if (width > table_->columnWidth(c)) {
                table_->setColumnWidth(c, width);
            }
        }
    }
    table_->scrollToBottom();
}

void LegendWindow::PlaceClearOfTheControls() {
    QRect controls;
    for (const ControlSpec& design : form4_.Layout().controls) {
        if (design.parent.empty()) {
            const QWidget* control = form4_.Control(design.name);
            controls |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        }
    }
    const QRect client(form4_.mapToGlobal(QPoint(0, 0)), form4_.size());
    const QRect window = form4_.frameGeometry();
    const QMargins frame(client.left() - window.left(), client.top() - window.top(),
                         window.right() - client.right(), window.bottom() - client.bottom());
    const LegendSpace space{.client = client,
                            .window = window,
                            .controls = controls,
                            .screen = form4_.screen()->availableGeometry(),
                            .frame = frame};
    const QSize wanted = sizeHint();
    const QSize least(std::min(wanted.width(), kLeastCharacters * fontMetrics().averageCharWidth()),
                      std::min(wanted.height(), RowsHeight(kLeastRows)));
    setGeometry(PlaceLegend(space, wanted, least));
}

QSize LegendWindow::sizeHint() const {
    constexpr int kRowsInSight = 6;
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * table_->frameWidth();
    const int width = table_->horizontalHeader()->length() + frame + margins.left() +
                      margins.right() + table_->verticalScrollBar()->sizeHint().width();
    return {width, RowsHeight(kRowsInSight)};
}

int LegendWindow::RowsHeight(int rows) const {
    const QMargins margins = layout()->contentsMargins();
    return table_->horizontalHeader()->height() +
           rows * table_->verticalHeader()->defaultSectionSize() + 2 * table_->frameWidth() +
           copy_->sizeHint().height() + layout()->spacing() + margins.top() + margins.bottom();
}

}  // namespace catena
