// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon comes from the renderings made at build time, one for each size that the
// window manager is given, and none is drawn from the scalable icon as the program starts.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "shell/qt/startup/application_identity.h"
#include "shell/qt/startup/runtime_directory.h"

namespace catena {

class WindowIconTest : public QObject {
    Q_OBJECT

  private slots:
    void HasTheRenderedSizes();
    void EachSizeIsDrawn();
};

void WindowIconTest::HasTheRenderedSizes() {
    // An icon drawn by the scalable icon engine has no sizes of its own.
    QCOMPARE(QApplication::windowIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
}

void WindowIconTest::EachSizeIsDrawn() {
    for (const QSize& size : QApplication::windowIcon().availableSizes()) {
        const QImage image = QApplication::windowIcon().pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        // The chain's figure on a transparent ground: some pixels opaque, the corner clear.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
            }
        }
        QVERIFY2(opaque > size.width(), qPrintable(QString("%1 px").arg(size.width())));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
}

}  // namespace catena

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    catena::ProvidePrivateRuntimeDirectory();
    QApplication application(argc, argv);
    catena::SetWindowIcon();
    catena::WindowIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_icon_test.moc"
