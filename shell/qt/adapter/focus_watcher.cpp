// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/focus_watcher.h"

#include <QGuiApplication>
#include <utility>

namespace catena {

// Passes each change of Qt's focus window on at once and reports the focus as settled only when
// the single-shot timer runs out.
FocusWatcher::FocusWatcher(RunningProgram& program,
                           std::function<std::optional<FormId>(const QWindow*)> form_of)
    : program_(program), form_of_(std::move(form_of)) {
    settling_.setSingleShot(true);
    settling_.setInterval(kSettlingMilliseconds);
    connect(&settling_, &QTimer::timeout, this, [this] { program_.FocusSettled(); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &FocusWatcher::FocusWindowChanged);
}

void FocusWatcher::FocusWindowChanged(QWindow* window) {
    program_.FocusMoved(window ? form_of_(window) : std::nullopt);
    // Starting a running timer begins its interval anew: changes at 0 and 100 ms settle once, at
    // 250.
    settling_.start();
}

}  // namespace catena
