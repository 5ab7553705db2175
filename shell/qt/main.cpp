// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Catena: the windowed program. It starts on the title card; the forms lead on from there.
#include "shell/qt/application_identity.h"
#include "shell/qt/command_line.h"
#include "shell/qt/display_opening.h"
#include "shell/qt/form_fonts.h"
#include "shell/qt/program.h"
#include "shell/qt/qt_translations.h"
#include "shell/qt/runtime_directory.h"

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
