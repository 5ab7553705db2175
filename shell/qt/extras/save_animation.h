// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva l'animazione…" on the plot window: the last pass written as an animated GIF, to a file
// asked for in Qt's dialog, with its progress shown and a way to cancel when it takes a while.
// The action is enabled while the drawing has a pass.
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <optional>

#include "plot/pass_observer.h"
#include "plot/plot_window.h"
#include "shell/qt/adapter/form_window.h"

namespace catena {

class AnimationSaving final : public QObject, public PassObserver {
    Q_OBJECT

  public:
    AnimationSaving(FormWindow& window, PlotWindow& plot);
    ~AnimationSaving() override;
    AnimationSaving(const AnimationSaving&) = delete;
    AnimationSaving& operator=(const AnimationSaving&) = delete;

    QAction& Action() { return action_; }

    // Asks for the file, writes it, and shows any failure in a message box.
    void SaveAsked();
    // Writes the animation of the drawing as it is now to that file, showing the progress and
    // taking a cancel while the window keeps repainting; the Italian message when it failed.
    std::optional<QString> Save(const QString& path);

    void PassStarted() override;
    void PassEnded() override;
    void DrawingCleared() override;

  private:
    void Follow();

    FormWindow& window_;
    PlotWindow& plot_;
    QAction action_;
    bool saving_ = false;
};

}  // namespace catena
