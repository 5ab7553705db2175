// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds the program's focus changes to the running program, and tells it when the focus has
// settled: windows shown one right after another make the focus bounce between them for a few
// milliseconds, and only where it comes to rest counts.
#pragma once

#include <QObject>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>

#include "shell/program/running_program.h"

namespace catena {

class FocusWatcher : public QObject {
    Q_OBJECT

  public:
    static constexpr int kSettlingMilliseconds = 150;

    // form_of names the form whose window that is, or nothing for any other window.
    FocusWatcher(RunningProgram& program,
                 std::function<std::optional<FormId>(const QWindow*)> form_of);

  private:
    void FocusWindowChanged(QWindow* window);

    RunningProgram& program_;
    std::function<std::optional<FormId>(const QWindow*)> form_of_;
    QTimer settling_;
};

}  // namespace catena
