// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Legenda delle passate": a small tool window of the plot window listing the passes on the
// drawing, with their colour swatches, that copies itself as text. While it is open it follows
// the drawing, a row added as each pass ends; while it is closed it does nothing, and opened
// again it lists every pass at once. It opens clear of the plot window's controls and closes
// with Escape and Ctrl+W.
#pragma once

#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "plot/pass_observer.h"
#include "plot/plot_window.h"
#include "shell/qt/adapter/form_window.h"

namespace catena {

class LegendWindow : public QWidget, public PassObserver {
    Q_OBJECT

  public:
    static constexpr const char* kTitle = "Legenda delle passate";
    static constexpr const char* kCopyText = "Copia";

    LegendWindow(PlotWindow& plot, FormWindow& form4);
    ~LegendWindow() override;
    LegendWindow(const LegendWindow&) = delete;
    LegendWindow& operator=(const LegendWindow&) = delete;

    // The legend as text on the clipboard ("Copia", Ctrl+C).
    void CopyAsText();
    const QTableWidget& Table() const { return *table_; }
    QPushButton& CopyButton() { return *copy_; }

    // Every column and a few rows in sight.
    QSize sizeHint() const override;

    void PassStarted() override {}
    void PassEnded() override { AddRows(); }
    void DrawingCleared() override { Empty(); }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // No rows, the columns as wide as their headings.
    void Empty();
    // A row for each pass after those listed.
    void AddRows();
    // Over the drawing or beside the plot window, clear of its designed controls.
    void PlaceClearOfTheControls();
    // The window's height with that many rows in sight.
    int RowsHeight(int rows) const;

    PlotWindow& plot_;
    FormWindow& form4_;
    QTableWidget* table_;
    QPushButton* copy_;
    bool attached_ = false;
    bool placed_ = false;
};

}  // namespace catena
