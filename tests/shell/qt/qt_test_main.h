// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main function of a widget test: the offscreen platform unless the test's environment
// names another (the tests that need a window manager run under Xvfb with xcb), and the forms'
// fonts, as the program installs them, and the program's private runtime directory, so that a
// run leaves nothing in the temporary folder.
#pragma once

#include <QApplication>
#include <QTest>

#include "shell/qt/adapter/form_fonts.h"
#include "shell/qt/startup/runtime_directory.h"

#define CATENA_QT_TEST_MAIN(TestClass)                        \
    int main(int argc, char* argv[]) {                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
            qputenv("QT_QPA_PLATFORM", "offscreen");          \
        }                                                     \
        catena::ProvidePrivateRuntimeDirectory();             \
        QApplication application(argc, argv);                 \
        QApplication::setApplicationName("Catena");           \
        QApplication::setQuitOnLastWindowClosed(false);       \
        catena::InstallFormFonts();                           \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
