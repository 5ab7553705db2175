// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/application_identity.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <vector>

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
    // The icon rendered at build time at each size that the window manager is given, one PNG a
    // size named after it: drawing the scalable icon here took a third of what the program's
    // start-up costs beyond a bare Qt program's. The window manager gets every size as the
    // window is made, so each is read now, as PNG by name: guessing the format would have Qt
    // load each of its image format plugins to ask them.
    std::vector<int> sizes;
    for (const QString& name : QDir(":/window-icon").entryList(QDir::Files)) {
        sizes.push_back(QFileInfo(name).baseName().toInt());
    }
    std::sort(sizes.begin(), sizes.end());  // smallest first, as the scalable icon gave them
    QIcon icon;
    for (const int size : sizes) {
        QImageReader reader(QString(":/window-icon/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace catena
