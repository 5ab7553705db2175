// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/output_progress.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <climits>

#include "shell/program/plot_texts.h"

namespace catena {

OutputProgress::OutputProgress(QWidget* parent, const QString& text, std::size_t entries)
    : dialog_(text, QString::fromUtf8(kCancelText), 0,
              static_cast<int>(std::min<std::size_t>(entries, INT_MAX)), parent) {
    dialog_.setWindowTitle(QGuiApplication::applicationDisplayName());
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(kShownAfterMilliseconds);
    dialog_.setAutoReset(false);
    dialog_.setValue(0);
}

ReplayedPass OutputProgress::Callback() {
    return [this](const PassInputs&, const PassRecord&, std::size_t passes) {
        // Once shown, the modal dialog takes the events itself and keeps the other windows'
        // input away; before, the windows are repainted without taking the user's input.
        dialog_.setValue(static_cast<int>(
            std::min<std::size_t>(passes, static_cast<std::size_t>(dialog_.maximum()))));
        if (!dialog_.isVisible()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        return !dialog_.wasCanceled();
    };
}

}  // namespace catena
