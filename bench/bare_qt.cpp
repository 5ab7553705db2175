// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the program's start-up: a bare Qt Widgets program with one window of the
// title card's size, and the event loop. By default the window holds one line of text, as
// Qt's own "hello world" does, which makes Qt load its fonts as any window with text must;
// with --empty it is a plain widget that never draws text.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    std::unique_ptr<QWidget> window =
        empty ? std::make_unique<QWidget>() : std::make_unique<QLabel>("Hello world");
    window->setWindowTitle("BareQt");
    window->resize(778, 487);  // the title card's client area, 11670 × 7305 twips at 96 dpi
    window->show();
    return QApplication::exec();
}
