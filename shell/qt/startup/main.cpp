// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Catena: the windowed program. It starts on the title card; the forms lead on from there.
#include "shell/qt/adapter/form_fonts.h"
#include "shell/qt/adapter/program.h"
#include "shell/qt/startup/application_identity.h"
#include "shell/qt/startup/command_line.h"
#include "shell/qt/startup/display_opening.h"
#include "shell/qt/startup/qt_translations.h"
#include "shell/qt/startup/runtime_directory.h"

int main(int argc, char* argv[]) {
    catena::SetApplicationIdentity();
    catena::AnswerHelpOrVersion(argc, argv);
    catena::ProvidePrivateRuntimeDirectory();
    const auto application = catena::OpenDisplay(argc, argv, catena::RemovePrivateRuntimeDirectory);
    catena::InstallQtTranslations(*application);
    catena::RefuseUnknownOptions(*application);
    const auto lesson = catena::LessonOnCommandLine(*application);
    catena::SetWindowIcon();
    catena::InstallFormFonts();

    catena::Program program;
    if (lesson) {
        program.StartWithLesson(*lesson);
    } else {
        program.Start();
    }
    return QApplication::exec();
}
