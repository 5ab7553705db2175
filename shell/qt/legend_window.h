// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Legenda delle passate": a small tool window of the plot window listing the passes on the
// drawing, with their colour swatches, that follows the drawing as passes end and as it is
// erased, and copies itself as text.
#pragma once

#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "plot/pass_observer.h"
#include "plot/plot_window.h"

namespace catena {

class LegendWindow : public QWidget, public PassObserver {
    Q_OBJECT

  public:
    static constexpr const char* kTitle = "Legenda delle passate";
    static constexpr const char* kCopyText = "Copia";

    LegendWindow(PlotWindow& plot, QWidget* form4);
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
    void PassEnded() override { Refresh(); }
    void DrawingCleared() override { Refresh(); }

  private:
    void Refresh();

    PlotWindow& plot_;
    QTableWidget* table_;
    QPushButton* copy_;
};

}  // namespace catena
