// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/application_identity.h"

#include <QApplication>
#include <QIcon>

#include "catena_version.h"

namespace catena {

void SetApplicationIdentity() {
    // The title of the message boxes, and the class of the windows (the desktop entry's
    // StartupWMClass).
    QApplication::setApplicationName(kName);
    QApplication::setApplicationVersion(kVersion);
    // On Wayland this is the application id; on X11 desktops match it to the entry's name.
    QGuiApplication::setDesktopFileName(kApplicationId);
}

void SetWindowIcon() {
    // The scalable icon from the program's resources, drawn by Qt's SVG icon engine at each size
    // that the window manager asks for.
    QApplication::setWindowIcon(QIcon(":/catena.svg"));
}

}  // namespace catena
