// What only a real desktop shows, in Xvfb with the openbox window manager: maximised windows,
// activation by the window manager and by the user's switching, the drawing surviving being
// covered, and the program ending when its last window is closed.
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "shell/qt/focus_watcher.h"
#include "shell/qt/program.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

void LetEverythingSettle() {
    QTest::qWait(3 * FocusWatcher::kSettlingMilliseconds);
}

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

class WindowManagerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void FormsOpenMaximisedAndRestoreToTheirDesignedSize();
    void TheFirstActivationTakesTheMaximisedSize();
    void ShowActivatesOnceDespiteTheFocusBouncing();
    void SwitchingBetweenFormsActivatesTheOneSwitchedTo();
    void ClosingAMessageBoxIsNoActivation();
    void ReturningFromAnotherApplicationIsNoActivation();
    void DrawingSurvivesBeingCoveredAndUncovered();
    void ClosingTheLastWindowEndsTheProgram();

  private:
    // The plot window shown by the program with Incr 0.55 and the default segments.
    FormWindow& ShowPlot();
    std::int16_t Passes() { return program_->Form3().Miocolor; }

    std::unique_ptr<Program> program_;
};

void WindowManagerTest::initTestCase() {
    if (QGuiApplication::platformName() != "xcb") {
        QSKIP("needs an X server with a window manager (DISPLAY, QT_QPA_PLATFORM=xcb)");
    }
}

void WindowManagerTest::init() {
    program_ = std::make_unique<Program>([] {});
}

void WindowManagerTest::cleanup() {
    program_.reset();
    LetEverythingSettle();
}

FormWindow& WindowManagerTest::ShowPlot() {
    program_->Form2().Incr = 0.55;
    program_->Form3().segments = DefaultSegments();
    program_->Show(FormId::Form4);
    FormWindow& plot = program_->Window(FormId::Form4);
    [&] { QTRY_VERIFY(plot.isActiveWindow()); }();
    [&] { QTRY_COMPARE(Passes(), std::int16_t{1}); }();
    return plot;
}

void WindowManagerTest::FormsOpenMaximisedAndRestoreToTheirDesignedSize() {
    program_->Start();
    FormWindow& title = program_->Window(FormId::Form1);
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QCOMPARE(title.size(), QSize(778, 487));
    QVERIFY(!title.isMaximized());

    program_->Show(FormId::Form2);
    FormWindow& calibration = program_->Window(FormId::Form2);
    const QRect available = calibration.screen()->availableGeometry();
    QTRY_COMPARE(calibration.width(), available.width());
    QVERIFY(calibration.height() > available.height() * 9 / 10);
    QVERIFY(calibration.isMaximized());
    calibration.showNormal();
    QTRY_COMPARE(calibration.size(), QSize(657, 456));
}

void WindowManagerTest::TheFirstActivationTakesTheMaximisedSize() {
    // The window manager's size and the window's first exposure race each other; a few rounds
    // give the race its chances.
    for (int round = 0; round < 4; ++round) {
        program_ = std::make_unique<Program>([] {});
        program_->Form2().Incr = 0.55;
        program_->Show(FormId::Form3);
        FormWindow& entry = program_->Window(FormId::Form3);
        QTRY_VERIFY(entry.isActiveWindow());
        QTest::mouseClick(entry.Button("Command2"), Qt::LeftButton);  // "AVANTI"
        QTRY_COMPARE(Passes(), std::int16_t{1});

        FormWindow& plot = program_->Window(FormId::Form4);
        const QSize client = plot.Surface().size();
        QCOMPARE(client.width(), plot.screen()->availableGeometry().width());
        // The vertical axis at 310 of 600 units across, the horizontal one at mid-height.
        const QImage& picture = plot.Surface().Picture();
        const QRgb foreground = plot.Surface().palette().color(QPalette::WindowText).rgb();
        QCOMPARE(picture.pixel(int(client.width() * 310.0 / 600), client.height() - 3), foreground);
        QCOMPARE(picture.pixel(client.width() - 3, int(client.height() / 2.0)), foreground);
    }
}

void WindowManagerTest::ShowActivatesOnceDespiteTheFocusBouncing() {
    program_->Form2().Incr = 0.55;
    program_->Form3().segments = DefaultSegments();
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
    FormWindow& plot = ShowPlot();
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
    QPalette red = entry.TextBox("Text2")->palette();
    red.setColor(QPalette::Base, Qt::red);
    entry.TextBox("Text2")->setPalette(red);
    entry.activateWindow();
    QTRY_COMPARE(entry.TextBox("Text2")->palette().color(QPalette::Base), QColor(Qt::white));
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t(passes + 1));
}

void WindowManagerTest::ClosingAMessageBoxIsNoActivation() {
    FormWindow& plot = ShowPlot();
    LetEverythingSettle();
    plot.TextBox("Text1")->setText("abc");
    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible() && box->isActiveWindow()) {
                ++boxes;
                // The box stays open while the focus settles.
                QTest::qWait(2 * FocusWatcher::kSettlingMilliseconds);
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    closer.start(20);
    QTest::mouseClick(plot.Button("Command5"), Qt::LeftButton);
    closer.stop();
    QCOMPARE(boxes, 1);
    QTRY_VERIFY(plot.isActiveWindow());
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t{2});
}

void WindowManagerTest::ReturningFromAnotherApplicationIsNoActivation() {
    FormWindow& plot = ShowPlot();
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
    FormWindow& plot = ShowPlot();
    DrawingSurface& surface = plot.Surface();
    const QPoint axis(int(surface.width() * 310.0 / 600), surface.height() - 40);
    const QRgb foreground = surface.palette().color(QPalette::WindowText).rgb();
    QTRY_COMPARE(OnScreen(surface, axis), foreground);

    QWidget cover;
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::white));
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
    const QString window = Xdotool({"search", "--sync", "--name", "^Form1$"}).split('\n').last();
    QVERIFY(!window.isEmpty());
    // Alt+F4 is the window manager's close, as the title-bar button.
    Xdotool({"windowactivate", "--sync", window});
    Xdotool({"key", "--clearmodifiers", "alt+F4"});
    QVERIFY(catena.waitForFinished(10000));
    QCOMPARE(catena.exitStatus(), QProcess::NormalExit);
    QCOMPARE(catena.exitCode(), 0);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::WindowManagerTest)
#include "window_manager_test.moc"
