// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer of the last pass on the plot window: the action "Esplora la passata" (Ctrl+E)
// that turns it on and off, its keys while it is on, the mouse wheel and clicks over the
// drawing, the timer that plays the steps, and the figure of the chosen step over the drawing.
// A focused text field keeps the keys that it uses for typing.
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "plot/plot_window.h"
#include "plot/step_explorer.h"
#include "shell/program/explorer_controls.h"
#include "shell/qt/adapter/accessible_objects.h"
#include "shell/qt/adapter/form_window.h"
#include "shell/qt/drawing/drawing_export.h"

namespace catena {

class StepExplorerView final : public QObject {
    Q_OBJECT

  public:
    static constexpr int kPlayIntervalMilliseconds = kExplorerPlayIntervalMilliseconds;
    static constexpr double kClickReach = kExplorerClickReach;

    // The window must outlive the view.
    StepExplorerView(FormWindow& window, PlotWindow& plot);
    ~StepExplorerView() override;

    // Checkable; enabled while a pass is there to explore.
    QAction& Action() { return action_; }
    StepExplorer& Explorer() { return explorer_; }
    const QTimer& Player() const { return player_; }
    // What assistive tools read of the step shown: its caption; empty while off.
    const StepCaption& Caption() const { return *caption_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Brings the action, the keys, the timer and the figure in line with the explorer.
    void Follow();
    bool Wheel(const QWheelEvent& event);
    bool Press(const QMouseEvent& event);
    DrawingOverlay Overlay() const;

    FormWindow& window_;
    StepExplorer explorer_;
    QAction action_;
    std::vector<std::unique_ptr<QShortcut>> keys_;
    QTimer player_;
    std::optional<int> shown_step_;  // the step whose figure the surface shows
    ExplorerWheel wheel_;
    // The shown step's caption for assistive tools, on the drawing surface.
    QPointer<StepCaption> caption_;
};

}  // namespace catena
