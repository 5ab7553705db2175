// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// catena-render-icon: renders the program's scalable icon into a square PNG or Windows icon of
// the given size, with Qt's SVG renderer, so that the build never keeps rendered copies; or,
// for the window icon, into bare pixels (.argb: premultiplied ARGB32 in the machine's order,
// row after row), which the program takes as they are, without decoding an image as it starts.
//   catena-render-icon ICON.svg SIZE OUTPUT.png|OUTPUT.ico|OUTPUT.argb
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "shell/qt/startup/runtime_directory.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: catena-render-icon ICON.svg SIZE OUTPUT.png|OUTPUT.ico|OUTPUT.argb\n");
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
    const QString output = QString::fromLocal8Bit(argv[3]);
    bool written = false;
    if (output.endsWith(".argb")) {
        QFile file(output);
        const auto size_in_bytes = static_cast<qint64>(image.sizeInBytes());
        written = file.open(QIODevice::WriteOnly) &&
                  file.write(reinterpret_cast<const char*>(image.constBits()), size_in_bytes) ==
                      size_in_bytes;
    } else {
        written = image.save(output);
    }
    if (!written) {
        std::fprintf(stderr, "catena-render-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
