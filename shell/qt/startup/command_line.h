// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of catena: --help and --version, with Italian texts, and the lesson to open;
// everything else that the program accepts is Qt's own options (-platform, -display, ...).
#pragma once

#include <QCoreApplication>
#include <optional>
#include <string>

namespace catena {

// Answers --help or --version and ends the program, without a display; returns when neither
// was asked. Call after SetApplicationIdentity.
void AnswerHelpOrVersion(int& argc, char* argv[]);

// Ends the program with Qt's message for an option it does not know. Call once the application
// object exists: it has taken Qt's own options out of the arguments.
void RefuseUnknownOptions(const QCoreApplication& application);

// The lesson named on the command line ("catena FILE", as a file manager starts it), if any;
// more than one ends the program with a message on standard error.
std::optional<std::string> LessonOnCommandLine(const QCoreApplication& application);

}  // namespace catena
