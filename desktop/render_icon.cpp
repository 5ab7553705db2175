// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// catena-render-icon: renders the program's scalable icon into a square PNG or Windows icon of
// the given size, with Qt's SVG renderer, so that the build never keeps rendered copies.
//   catena-render-icon ICON.svg SIZE OUTPUT.png|OUTPUT.ico
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "shell/qt/runtime_directory.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: catena-render-icon ICON.svg SIZE OUTPUT.png|OUTPUT.ico\n");
        return 2;
    }
    // No window is opened: painting into an image needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The build leaves no runtime directory of Qt's in the temporary folder.
    catena::ProvidePrivateRuntimeDirectory();
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    bool size_ok = false;
    const int size = QByteArray(argv[2]).toInt(&size_ok);
    if (!renderer.isValid() || !size_ok || size <= 0) {
        std::fprintf(stderr, "catena-render-icon: cannot render %s at size %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "catena-render-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
