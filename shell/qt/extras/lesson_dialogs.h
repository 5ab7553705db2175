// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva la lezione…" and "Apri una lezione…": Qt's own file dialogs for lessons, starting in
// the user's documents folder, and the message box that says why a lesson was not written or
// not opened.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

namespace catena {

// The filter of both dialogs.
QString LessonFilter();
// The folder the dialogs start in: the documents folder, or the home folder without one.
QString LessonFolder();

// The file chosen, with ".catena" added to a name without an extension; empty when cancelled.
std::optional<std::string> AskLessonToSave(QWidget* parent);
std::optional<std::string> AskLessonToOpen(QWidget* parent);

// The message, modal to the whole program; returns once it is closed.
void ShowLessonMessage(QWidget* parent, const std::string& message);

}  // namespace catena
