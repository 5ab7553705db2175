// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in Italian, like the rest of the interface: the context menus of the text
// fields, the standard buttons of dialogs.
#pragma once

#include <QCoreApplication>

namespace catena {

// Loads Qt's Italian translations whatever the user's locale; without them installed (Debian
// qt6-translations-l10n) Qt's texts stay in English.
void InstallQtTranslations(QCoreApplication& application);

}  // namespace catena
