// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The click that the user waits for, timed as the user meets it: from a real click of the mouse
// on "TRACCIA LE CURVE" (XTest) until the X server has drawn the pass on the plot window (the
// last XDamage report of the repaint outside the button), against a bare Qt button whose click
// repaints a widget of as many pixels, timed the same way (--bare). A thread of this program
// clicks and watches, on a connection of its own, as any other client of the X server would;
// the program's own thread runs its event loop untouched. Prints each click's time in
// milliseconds and the pixels that the X server reported drawn outside the button. Needs an X
// server with a window manager.
//   catena_click_bench [--bare] [CLICKS]
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "bench/x_clicker.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "shell/qt/adapter/form_fonts.h"
#include "shell/qt/adapter/program.h"
#include "shell/qt/startup/runtime_directory.h"

namespace catena::bench {
namespace {

constexpr int kLongestWaitMilliseconds = 5000;

// The bare yardstick: a button, and a widget that it repaints in the other colour. The widget
// is as large as the pixels that the program's pass repaints (its tiles), so that the X server
// draws as much for each.
class BareClick final : public QWidget {
  public:
    BareClick() {
        button_.setText("TRACCIA LE CURVE");
        button_.setGeometry(8, 8, 160, 32);
        canvas_.setGeometry(8, 48, 256, 188);  // 48,128 pixels
        canvas_.setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&button_, &QPushButton::clicked, this, [this] {
            dark_ = !dark_;
            canvas_.update();
        });
        canvas_.installEventFilter(this);
        setWindowTitle("BareClick");
    }
    QAbstractButton& Button() { return button_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &canvas_ && event->type() == QEvent::Paint) {
            QPainter(&canvas_).fillRect(canvas_.rect(), dark_ ? Qt::darkBlue : Qt::white);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

  private:
    QPushButton button_{this};
    QWidget canvas_{this};
    bool dark_ = false;
};

ClickTarget TargetOf(QWidget& window, QAbstractButton& button) {
    constexpr int kFocusFrame = 4;
    const QRect frame = QRect(button.mapTo(&window, QPoint(0, 0)), button.size())
                            .adjusted(-kFocusFrame, -kFocusFrame, kFocusFrame, kFocusFrame);
    const QPoint click = button.mapToGlobal(button.rect().center());
    return ClickTarget{.window = window.winId(),
                       .button_x = frame.x(),
                       .button_y = frame.y(),
                       .button_width = frame.width(),
                       .button_height = frame.height(),
                       .click_x = click.x(),
                       .click_y = click.y()};
}

bool UntilActive(QWidget& window) {
    QDeadlineTimer deadline(kLongestWaitMilliseconds);
    while (!window.isActiveWindow() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Let the activation's own drawing and the window manager settle.
    QDeadlineTimer settle(500);
    while (!settle.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return window.isActiveWindow();
}

// Runs the event loop while a thread clicks and watches; the thread's status is the program's.
int ClickWhileRunning(const ClickTarget& target, int clicks) {
    int status = 0;
    std::thread clicker([&] {
        status = TimeClicks(target, clicks);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QApplication::exec();
    clicker.join();
    return status;
}

}  // namespace
}  // namespace catena::bench

int main(int argc, char** argv) {
    using namespace catena;
    using namespace catena::bench;
    // Nothing of Qt's left in the temporary folder.
    ProvidePrivateRuntimeDirectory();
    QApplication application(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const int clicks = argc > 1 + int(bare) ? std::atoi(argv[1 + int(bare)]) : 20;
    if (bare) {
        BareClick window;
        window.showMaximized();
        if (!UntilActive(window)) {
            std::fprintf(stderr, "catena_click_bench: the window is not active\n");
            return 1;
        }
        return ClickWhileRunning(TargetOf(window, window.Button()), clicks);
    }
    InstallFormFonts();
    Program program;
    // The default segments and the calibration's factor, as the other benchmarks measure them.
    program.Form2().Incr = 0.75;
    program.Form3().segments = DefaultSegments();
    program.Show(FormId::Form4);
    FormWindow& plot = program.Window(FormId::Form4);
    if (!UntilActive(plot)) {
        std::fprintf(stderr, "catena_click_bench: the plot window is not active\n");
        return 1;
    }
    return ClickWhileRunning(TargetOf(plot, *plot.Button(form4::Command5)), clicks);
}
