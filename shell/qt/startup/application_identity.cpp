// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/startup/application_identity.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <cstring>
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
    // The icon's pixels rendered at build time for each size that the window manager is given,
    // one file a size named after it. The window manager gets every size as the window is
    // made; drawing the scalable icon then took a third of what the program's start-up costs
    // beyond a bare Qt program's, and decoding PNGs most of that again.
    std::vector<int> sizes;
    for (const QString& name : QDir(":/window-icon").entryList(QDir::Files)) {
        sizes.push_back(QFileInfo(name).baseName().toInt());
    }
    std::sort(sizes.begin(), sizes.end());  // smallest first, as the scalable icon gave them
    QIcon icon;
    for (const int size : sizes) {
        const QByteArray pixels =
            QResource(QString(":/window-icon/%1.argb").arg(size)).uncompressedData();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        if (pixels.size() == image.sizeInBytes()) {
            std::memcpy(image.bits(), pixels.constData(), pixels.size());
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace catena
