// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program as the widget tests drive it: a program of the test's own, the time its
// queued activations and the focus take to settle, the plot shown with the inputs that the
// earlier windows give it; and what the tests on a real desktop, under a window manager or a
// compositor, look for there.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "entry/segment_entry_layout.h"
#include "shell/qt/adapter/focus_watcher.h"
#include "shell/qt/adapter/program.h"

namespace catena {

// Long enough for every queued activation and for the focus to settle.
inline void LetEverythingSettle() {
    QTest::qWait(3 * FocusWatcher::kSettlingMilliseconds);
}

// The designed client sizes at 96 dpi: the title card's, which it always keeps, and the
// calibration window's, to which it restores from maximised.
inline constexpr QSize kTitleCardSize{778, 487};
inline constexpr QSize kCalibrationRestoredSize{657, 456};

class ProgramFixture {
  protected:
    // A new program in place of the last one; quits_ counts its calls to end the event loop.
    void NewProgram() {
        quits_ = 0;
        program_ = std::make_unique<Program>([this] { ++quits_; });
    }

    // The passes the plot has drawn: its colour index advances once a pass.
    std::int16_t Passes() { return program_->Form3().Miocolor; }

    // What the calibration with its scroll bar at 2 and the untouched entry give the plot:
    // Incr 0.55 and the default segments.
    void GiveThePlotItsInputs() {
        program_->Form2().Incr = 0.55;
        program_->Form3().segments = DefaultSegments();
    }

    // The plot window shown with those inputs, once it has drawn its first pass.
    FormWindow& ShowPlot() {
        GiveThePlotItsInputs();
        program_->Show(FormId::Form4);
        [&] { QTRY_COMPARE(Passes(), std::int16_t{1}); }();
        return program_->Window(FormId::Form4);
    }

    // Starts the program, whose title card comes on screen at its designed size, not maximised,
    // and shows the calibration window over it.
    FormWindow& ShowTheCalibrationOverTheTitleCard() {
        program_->Start();
        FormWindow& title = program_->Window(FormId::Form1);
        [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&title));
            QCOMPARE(title.size(), kTitleCardSize);
            QVERIFY(!title.isMaximized());
        }();
        program_->Show(FormId::Form2);
        return program_->Window(FormId::Form2);
    }

    std::unique_ptr<Program> program_;
    int quits_ = 0;
};

inline QRgb Foreground(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText).rgb();
}

// The column of the plot's vertical axis in a client area `width` pixels wide: 310 of its 600
// units across.
inline int VerticalAxisColumn(int width) {
    return int(width * 310.0 / 600);
}

// The plot's axes, as drawn for the size the surface has now, reach the edges of its client
// area: the vertical one at the bottom, the horizontal one, at mid-height, at the right.
inline void CheckTheAxesReachTheEdges(DrawingSurface& surface) {
    const QSize client = surface.size();
    const QImage& picture = surface.Picture();
    QCOMPARE(picture.pixel(VerticalAxisColumn(client.width()), client.height() - 3),
             Foreground(surface));
    QCOMPARE(picture.pixel(client.width() - 3, int(client.height() / 2.0)), Foreground(surface));
}

// Clicks the button and closes each message box that the click brings up, once `on_screen`
// says that the desktop shows it and after leaving it there while the focus settles, as a user
// reads it. Returns how many boxes came up.
inline int ClickClosingEachMessageBox(QAbstractButton* button,
                                      const std::function<bool(const QMessageBox&)>& on_screen) {
    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && on_screen(*box)) {
                ++boxes;
                QTest::qWait(2 * FocusWatcher::kSettlingMilliseconds);
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    closer.start(20);
    QTest::mouseClick(button, Qt::LeftButton);
    return boxes;
}

// A plain white window to cover the plot with.
class WhiteCover : public QWidget {
  public:
    WhiteCover() {
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
    }
};

}  // namespace catena
