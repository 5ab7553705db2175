// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// catena-text-sample TEXT: prints TEXT as the program draws it in its default font, black on
// white, as a binary PGM on standard output. The end-to-end tests look for this picture inside a
// screenshot, which is how they read a message box or a field without any access to the widgets.
// It must run on the same display as the program, so that both get the same DPI and font settings.
//
// Glyphs are placed to fractions of a pixel, and their pictures change with the fraction, so the
// text is drawn four times, one band under another, starting 0, 1/4, 1/2 and 3/4 of a pixel right
// of a whole pixel: a control may start its text at any of them.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <cstdio>

#include "shell/qt/adapter/form_fonts.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: catena-text-sample TEXT\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    catena::InstallFormFonts();
    const QString text = QString::fromUtf8(argv[1]);
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // A margin on every side keeps glyphs that reach past their advance inside their band.
    constexpr int kMargin = 4;
    constexpr int kShifts = 4;
    const int band = metrics.height() + 2 * kMargin;
    QImage image(metrics.horizontalAdvance(text) + 2 * kMargin + 1, kShifts * band,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int shift = 0; shift < kShifts; ++shift) {
            const QPointF start(kMargin + static_cast<double>(shift) / kShifts,
                                shift * band + kMargin + metrics.ascent());
            painter.drawText(start, text);
        }
    }
    std::printf("P5\n%d %d\n255\n", image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            std::putchar(qGray(image.pixel(x, y)));
        }
    }
    return 0;
}
