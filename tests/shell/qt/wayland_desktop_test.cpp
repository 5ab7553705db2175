// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What only a real Wayland desktop shows, on weston's headless backend: maximised windows, the
// activation rule where the compositor moves no focus, a window shown again coming to the
// front, and the drawing surviving being covered. The session's weston has no seat, so no
// window ever gets the keyboard focus and the user's switching between windows cannot happen
// there; the screen is read with weston-screenshooter.
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/program_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

// The whole screen as the compositor shows it.
QImage Screen() {
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start("weston-screenshooter", {});
    shooter.waitForFinished(10000);
    const QStringList shots = QDir(folder.path()).entryList({"*.png"});
    if (shots.isEmpty()) {
        return {};
    }
    return QImage(folder.filePath(shots.front())).convertToFormat(QImage::Format_RGB32);
}

// Where a maximised window's client area is on the screen: its frame fills the screen from the
// top-left corner.
QRect ClientOnScreen(QWidget& window) {
    const QMargins frame = window.windowHandle()->frameMargins();
    return {QPoint(frame.left(), frame.top()), window.size()};
}

// How many pixels of the screen differ from the window's own picture of itself.
int PixelsNotShowing(QWidget& window) {
    const QImage shown = Screen().copy(ClientOnScreen(window));
    const QImage own = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != own.size()) {
        return own.width() * own.height();
    }
    int differing = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            differing += shown.pixel(x, y) != own.pixel(x, y);
        }
    }
    return differing;
}

}  // namespace

class WaylandDesktopTest : public QObject, ProgramFixture {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void FormsOpenMaximisedAndRestoreToTheirDesignedSize();
    void TheFirstActivationTakesTheMaximisedSize();
    void ShowActivatesOnceWithNoFocusFromTheCompositor();
    void ShowingAnOpenWindowAgainBringsItToTheFront();
    void ClosingAMessageBoxIsNoActivation();
    void DrawingSurvivesBeingCoveredAndUncovered();
};

void WaylandDesktopTest::initTestCase() {
    if (QGuiApplication::platformName() != "wayland") {
        QSKIP("needs a Wayland compositor (tests/support/wayland-session)");
    }
    QVERIFY2(!Screen().isNull(), "weston-screenshooter read no screen");
}

void WaylandDesktopTest::init() {
    NewProgram();
}

void WaylandDesktopTest::cleanup() {
    program_.reset();
    LetEverythingSettle();
}

void WaylandDesktopTest::FormsOpenMaximisedAndRestoreToTheirDesignedSize() {
    FormWindow& calibration = ShowTheCalibrationOverTheTitleCard();
    QVERIFY(QTest::qWaitForWindowExposed(&calibration));
    QVERIFY(calibration.isMaximized());
    // The frame that the program draws round the window fills the screen.
    const QSize screen = calibration.screen()->geometry().size();
    const QMargins frame = calibration.windowHandle()->frameMargins();
    QCOMPARE(calibration.width() + frame.left() + frame.right(), screen.width());
    QCOMPARE(calibration.height() + frame.top() + frame.bottom(), screen.height());
    QCOMPARE(calibration.Surface().size(), calibration.size());
    QTRY_COMPARE(PixelsNotShowing(calibration), 0);

    calibration.showNormal();
    QTRY_COMPARE(calibration.size(), kCalibrationRestoredSize);
}

void WaylandDesktopTest::TheFirstActivationTakesTheMaximisedSize() {
    // The window is on screen only once the compositor has given it its maximised size; an
    // activation run before then would set the scale from the designed size.
    program_->Form2().Incr = 0.55;
    program_->Show(FormId::Form3);
    FormWindow& entry = program_->Window(FormId::Form3);
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    QTest::mouseClick(entry.Button(form3::Command2), Qt::LeftButton);  // "AVANTI"
    QTRY_COMPARE(Passes(), std::int16_t{1});

    FormWindow& plot = program_->Window(FormId::Form4);
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QVERIFY(plot.isMaximized());
    const QSize client = plot.Surface().size();
    QCOMPARE(client, plot.size());
    QVERIFY2(client.width() > 1800, qPrintable(QString::number(client.width())));
    CheckTheAxesReachTheEdges(plot.Surface());
}

void WaylandDesktopTest::ShowActivatesOnceWithNoFocusFromTheCompositor() {
    GiveThePlotItsInputs();
    // Shown one right after the other, as "AVANTI" on the entry does with the plot.
    program_->Show(FormId::Form3);
    program_->Show(FormId::Form4);
    QTRY_COMPARE(Passes(), std::int16_t{1});
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t{1});
    // The entry was activated too: it holds its defaults.
    QCOMPARE(program_->Form3().Contr, 1);
    // What this desktop is: the compositor gave no window the focus, so every activation
    // above came from the program's own Show.
    QCOMPARE(QGuiApplication::focusWindow(), nullptr);
}

void WaylandDesktopTest::ShowingAnOpenWindowAgainBringsItToTheFront() {
    FormWindow& plot = ShowPlot();
    program_->Show(FormId::Form3);
    FormWindow& entry = program_->Window(FormId::Form3);
    QTRY_COMPARE(PixelsNotShowing(entry), 0);
    LetEverythingSettle();

    // A shorter OA and "AVANTI" again: the plot comes back over the entry, maximised, with its
    // drawing, and is activated once more.
    entry.TextBox(form3::Text1)->setText("60");
    QTest::mouseClick(entry.Button(form3::Command2), Qt::LeftButton);
    QTRY_COMPARE(Passes(), std::int16_t{2});
    QVERIFY(plot.isMaximized());
    QTRY_COMPARE(PixelsNotShowing(plot), 0);
    const QImage shown = Screen().copy(ClientOnScreen(plot));
    QVERIFY(CountOf(shown, Rgb(QBColor(1))) > 100);
    QVERIFY(CountOf(shown, Rgb(QBColor(2))) > 100);
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t{2});
}

void WaylandDesktopTest::ClosingAMessageBoxIsNoActivation() {
    FormWindow& plot = ShowPlot();
    LetEverythingSettle();
    plot.TextBox(form4::Text1)->setText("abc");
    const int boxes =
        ClickClosingEachMessageBox(plot.Button(form4::Command5), [](const QMessageBox& box) {
            return box.windowHandle() && box.windowHandle()->isExposed();
        });
    QCOMPARE(boxes, 1);
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t{2});
    QTRY_COMPARE(PixelsNotShowing(plot), 0);
}

void WaylandDesktopTest::DrawingSurvivesBeingCoveredAndUncovered() {
    FormWindow& plot = ShowPlot();
    QTRY_COMPARE(PixelsNotShowing(plot), 0);
    const QRect client = ClientOnScreen(plot);
    const QRgb foreground = Foreground(plot.Surface());
    const QPoint axis = client.topLeft() + QPoint(VerticalAxisColumn(client.width()), 40);

    WhiteCover cover;
    cover.setWindowState(Qt::WindowMaximized);
    cover.show();
    QTRY_COMPARE(Screen().pixel(axis), qRgb(255, 255, 255));
    cover.hide();
    QTRY_COMPARE(Screen().pixel(axis), foreground);
    QTRY_COMPARE(PixelsNotShowing(plot), 0);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::WaylandDesktopTest)
#include "wayland_desktop_test.moc"
