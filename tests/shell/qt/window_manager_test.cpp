// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What only a real desktop shows, in Xvfb with the openbox window manager: maximised windows,
// activation by the window manager and by the user's switching, the drawing surviving being
// covered, and the program ending when its last window is closed.
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "shell/title_card_layout.h"
#include "tests/shell/qt/program_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

// Runs xdotool with these arguments and returns what it printed.
QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    xdotool.waitForFinished(10000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The pixel of the screen at a point of the widget.
QRgb OnScreen(QWidget& widget, QPoint point) {
    const QPoint global = widget.mapToGlobal(point);
    return widget.screen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixel(0, 0);
}

}  // namespace

class WindowManagerTest : public QObject, ProgramFixture {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void FormsOpenMaximisedAndRestoreToTheirDesignedSize();
    void ClosedAndShownAgainRestoresToTheDesignedSize_data();
    void ClosedAndShownAgainRestoresToTheDesignedSize();
    void TheFirstActivationTakesTheMaximisedSize();
    void ShowActivatesOnceDespiteTheFocusBouncing();
    void SwitchingBetweenFormsActivatesTheOneSwitchedTo();
    void ClosingAMessageBoxIsNoActivation();
    void ReturningFromAnotherApplicationIsNoActivation();
    void DrawingSurvivesBeingCoveredAndUncovered();
    void ClosingTheLastWindowEndsTheProgram();
    void PlotShortcutsWinOverAFocusedField();

  private:
    // The plot window shown with the inputs of the earlier windows, once the window manager has
    // made it the active window.
    FormWindow& ShowActivePlot();
};

void WindowManagerTest::initTestCase() {
    if (QGuiApplication::platformName() != "xcb") {
        QSKIP("needs an X server with a window manager (DISPLAY, QT_QPA_PLATFORM=xcb)");
    }
}

void WindowManagerTest::init() {
    NewProgram();
}

void WindowManagerTest::cleanup() {
    program_.reset();
    LetEverythingSettle();
}

FormWindow& WindowManagerTest::ShowActivePlot() {
    FormWindow& plot = ShowPlot();
    [&] { QTRY_VERIFY(plot.isActiveWindow()); }();
    return plot;
}

void WindowManagerTest::FormsOpenMaximisedAndRestoreToTheirDesignedSize() {
    FormWindow& calibration = ShowTheCalibrationOverTheTitleCard();
    const QRect available = calibration.screen()->availableGeometry();
    QTRY_COMPARE(calibration.width(), available.width());
    QVERIFY(calibration.height() > available.height() * 9 / 10);
    QVERIFY(calibration.isMaximized());
    calibration.showNormal();
    QTRY_COMPARE(calibration.size(), kCalibrationRestoredSize);
}

void WindowManagerTest::ClosedAndShownAgainRestoresToTheDesignedSize_data() {
    QTest::addColumn<FormId>("form");
    QTest::addColumn<QSize>("designed");
    QTest::newRow("Form3") << FormId::Form3 << QSize(707, 483);
    QTest::newRow("Form4") << FormId::Form4 << QSize(707, 452);
}

void WindowManagerTest::ClosedAndShownAgainRestoresToTheDesignedSize() {
    QFETCH(FormId, form);
    QFETCH(QSize, designed);
    ShowActivePlot();
    program_->Show(form);
    FormWindow& window = program_->Window(form);
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_VERIFY(window.isMaximized());
    LetEverythingSettle();
    // Alt+F4 is the window manager's close, as the title-bar button.
    Xdotool({"key", "--clearmodifiers", "alt+F4"});
    QTRY_VERIFY(!window.isVisible());
    LetEverythingSettle();

    program_->Show(form);
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_VERIFY(window.isMaximized());
    LetEverythingSettle();
    window.showNormal();
    QTRY_COMPARE(window.size(), designed);
}

void WindowManagerTest::TheFirstActivationTakesTheMaximisedSize() {
    // The window manager's size and the window's first exposure race each other; a few rounds
    // give the race its chances.
    for (int round = 0; round < 4; ++round) {
        NewProgram();
        program_->Form2().Incr = 0.55;
        program_->Show(FormId::Form3);
        FormWindow& entry = program_->Window(FormId::Form3);
        QTRY_VERIFY(entry.isActiveWindow());
        QTest::mouseClick(entry.Button(form3::Command2), Qt::LeftButton);  // "AVANTI"
        QTRY_COMPARE(Passes(), std::int16_t{1});

        FormWindow& plot = program_->Window(FormId::Form4);
        const QSize client = plot.Surface().size();
        QCOMPARE(client.width(), plot.screen()->availableGeometry().width());
        CheckTheAxesReachTheEdges(plot.Surface());
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

void WindowManagerTest::ShowActivatesOnceDespiteTheFocusBouncing() {
    GiveThePlotItsInputs();
    // Shown one right after the other, as "AVANTI" on the entry does with the plot.
    program_->Show(FormId::Form3);
    program_->Show(FormId::Form4);
    QTRY_COMPARE(Passes(), std::int16_t{1});
    QTRY_VERIFY(program_->Window(FormId::Form4).isActiveWindow());
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t{1});
    // The entry was activated too: it holds its defaults.
    QCOMPARE(program_->Form3().Contr, 1);
}

void WindowManagerTest::SwitchingBetweenFormsActivatesTheOneSwitchedTo() {
    FormWindow& plot = ShowActivePlot();
    program_->Show(FormId::Form3);
    FormWindow& entry = program_->Window(FormId::Form3);
    QTRY_VERIFY(entry.isActiveWindow());
    LetEverythingSettle();
    const std::int16_t passes = Passes();

    // The user brings the plot to the front, as with a click on it or the task bar.
    plot.activateWindow();
    QTRY_VERIFY(plot.isActiveWindow());
    QTRY_COMPARE(Passes(), std::int16_t(passes + 1));

    // And back to the entry, whose activation paints its fields white again.
    QPalette red = entry.TextBox(form3::Text2)->palette();
    red.setColor(QPalette::Base, Qt::red);
    entry.TextBox(form3::Text2)->setPalette(red);
    entry.activateWindow();
    QTRY_COMPARE(entry.TextBox(form3::Text2)->palette().color(QPalette::Base), QColor(Qt::white));
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t(passes + 1));
}

void WindowManagerTest::ClosingAMessageBoxIsNoActivation() {
    FormWindow& plot = ShowActivePlot();
    LetEverythingSettle();
    plot.TextBox(form4::Text1)->setText("abc");
    const int boxes = ClickClosingEachMessageBox(
        plot.Button(form4::Command5),
        [](const QMessageBox& box) { return box.isVisible() && box.isActiveWindow(); });
    QCOMPARE(boxes, 1);
    QTRY_VERIFY(plot.isActiveWindow());
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t{2});
}

void WindowManagerTest::ReturningFromAnotherApplicationIsNoActivation() {
    FormWindow& plot = ShowActivePlot();
    LetEverythingSettle();
    QProcess other;
    other.start("xmessage", {"-name", "catena-other-application", "altra applicazione"});
    QVERIFY(other.waitForStarted());
    const QString window =
        Xdotool({"search", "--sync", "--classname", "catena-other-application"}).split('\n').last();
    Xdotool({"windowactivate", "--sync", window});
    QTRY_COMPARE(QGuiApplication::focusWindow(), nullptr);
    LetEverythingSettle();

    plot.activateWindow();
    QTRY_VERIFY(plot.isActiveWindow());
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t{1});
    other.kill();
    other.waitForFinished();
}

void WindowManagerTest::DrawingSurvivesBeingCoveredAndUncovered() {
    FormWindow& plot = ShowActivePlot();
    DrawingSurface& surface = plot.Surface();
    const QPoint axis(VerticalAxisColumn(surface.width()), surface.height() - 40);
    const QRgb foreground = Foreground(surface);
    QTRY_COMPARE(OnScreen(surface, axis), foreground);

    WhiteCover cover;
    cover.setGeometry(QRect(surface.mapToGlobal(axis) - QPoint(200, 200), QSize(400, 400)));
    cover.show();
    QTRY_COMPARE(OnScreen(surface, axis), qRgb(255, 255, 255));
    cover.hide();
    QTRY_COMPARE(OnScreen(surface, axis), foreground);
}

void WindowManagerTest::ClosingTheLastWindowEndsTheProgram() {
    QProcess catena;
    catena.start(CATENA_PROGRAM_PATH, {});
    QVERIFY(catena.waitForStarted());
    const QString title = QString::fromUtf8(kForm1Layout.caption);
    const QString window =
        Xdotool({"search", "--sync", "--name", "^" + title + "$"}).split('\n').last();
    QVERIFY(!window.isEmpty());
    // Alt+F4 is the window manager's close, as the title-bar button.
    Xdotool({"windowactivate", "--sync", window});
    Xdotool({"key", "--clearmodifiers", "alt+F4"});
    QVERIFY(catena.waitForFinished(10000));
    QCOMPARE(catena.exitStatus(), QProcess::NormalExit);
    QCOMPARE(catena.exitCode(), 0);
}

void WindowManagerTest::PlotShortcutsWinOverAFocusedField() {
    FormWindow& plot = ShowActivePlot();
    LetEverythingSettle();
    QLineEdit* field = plot.TextBox(form4::Text1);
    field->setFocus();
    field->setCursorPosition(0);
    // Ctrl+E, which Qt's field takes on X11 as the end of the line.
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(program_->Form4Explorer().Explorer().On());
    QCOMPARE(field->cursorPosition(), 0);
    // The field keeps its own keys.
    QTest::keyClick(field, Qt::Key_End);
    QCOMPARE(field->cursorPosition(), 1);
    QCOMPARE(program_->Form4Explorer().Explorer().Step(), 0);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::WindowManagerTest)
#include "window_manager_test.moc"
