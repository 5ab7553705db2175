// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the plot window offers beyond its designed controls: the context menu of its drawing (a
// right-click where no control is) and the same actions as shortcuts of that window alone, so
// that a text field keeps its editing keys. The drawing can be copied, saved, printed, and its
// passes listed in a legend.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <functional>
#include <memory>
#include <utility>

#include "plot/plot_window.h"
#include "shell/program/plot_actions.h"
#include "shell/qt/adapter/form_window.h"
#include "shell/qt/extras/legend_window.h"
#include "shell/qt/extras/print_drawing.h"

namespace catena {

class PlotExtras : public QObject {
    Q_OBJECT

  public:
    PlotExtras(FormWindow& form4, PlotWindow& plot);
    ~PlotExtras() override;
    PlotExtras(const PlotExtras&) = delete;
    PlotExtras& operator=(const PlotExtras&) = delete;

    // An action of the plot window made elsewhere: its shortcut works anywhere in that window,
    // and it is the next entry of the context menu. Its maker keeps it; deleted, it leaves the
    // window and the menu.
    void AddAction(QAction& action);
    // A new one, made from its design and owned by the extras; triggered runs when it is chosen.
    QAction* AddAction(const PlotActionDesign& design, std::function<void()> triggered);

    QMenu& ContextMenu() { return menu_; }

    // "Copia il disegno": the drawing on the clipboard as an image at the window's device
    // pixels, as the screen shows it, overlay included, and as SVG (image/svg+xml). Saved and
    // printed, it has the overlay too: the explorer's figure of its chosen step while it is on.
    void CopyDrawing();
    // "Salva il disegno…" and "Stampa…" ask first, in Qt's own dialogs.
    void SaveDrawing();
    void PrintDrawing();
    // The title line of printed pages: the lesson's name once one is saved or opened.
    void SetPrintedTitle(QString title) { printed_title_ = std::move(title); }
    const QString& PrintedTitle() const { return printed_title_; }
    // "Legenda delle passate": the one legend window, shown and brought to the front.
    void ShowLegend();
    // Nullptr until first shown.
    LegendWindow* Legend() { return legend_.get(); }

    // Shift+F10 and the menu key: the menu at the focused control, its entries reached with
    // the arrows.
    void ShowContextMenuFromKeyboard();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString printed_title_ = kPrintedTitle;
    void ShowContextMenu(const QPoint& at);

    FormWindow& form4_;
    PlotWindow& plot_;
    QMenu menu_;
    std::unique_ptr<LegendWindow> legend_;  // a child of the plot window, gone before the plot
};

}  // namespace catena
