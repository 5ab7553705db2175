// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/startup/qt_translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace catena {

// Makes the translator a child of the application, so that it lives as long as its texts are
// needed, and deletes it at once when the catalogue does not load.
void InstallQtTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace catena
