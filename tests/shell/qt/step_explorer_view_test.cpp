// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer of the last pass on the real plot window: Ctrl+E and Escape, its figure over the
// drawing at the pass's own points and the drawing as it was once it is off, the keys with a
// button or a text field focused, the wheel and clicks over the drawing, play, a pass that turns
// it off, and the exports that show what the screen shows.
#include "shell/qt/extras/step_explorer_view.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWheelEvent>

#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

// The fills of the marks: T in red, L1 and L2 in orange, A, B and C in white.
constexpr QRgb kCurveMark = qRgb(220, 0, 0);
constexpr QRgb kConstructionMark = qRgb(230, 120, 0);
constexpr QRgb kChainMark = qRgb(255, 255, 255);

// The window is twice the fixture's size, so that the default curves come out from beneath the
// controls: two pixels to a unit across and down.
constexpr double kPixelsPerUnit = 2;

// Model points of the default record at sweep angle 30 degrees, the 61st step, as user
// coordinates (310 + x, 225 - y) with Incr 0.75.
constexpr QPointF kA(310 + 24.66, 225 - 35.22);
constexpr QPointF kL1(310 + 61.94, 225 - 40.12);
constexpr QPointF kT(310 + 83.83, 225 - 34.59);

struct Explored : PlotWindowFixture {
    StepExplorerView view{Window(), plot};

    Explored() {
        Window().resize(int(600 * kPixelsPerUnit), int(450 * kPixelsPerUnit));
        QTRY_COMPARE(Surface().size(), Window().size());
        Window().activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&Window()));
    }
    StepExplorer& Explorer() { return view.Explorer(); }
    // A key as the keyboard gives it: to the focused control, shortcuts first.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &Window(), key, modifiers);
    }
    void Focus(const char* control) {
        Window().Control(control)->setFocus();
        QCOMPARE_EQ(QApplication::focusWidget(), Window().Control(control));
    }
    // What the window shows of the drawing, controls and all, in device pixels.
    QImage Shown() { return Window().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The pixel at user coordinates.
    QRgb ShownAt(const QImage& shown, QPointF user) {
        const qreal ratio = shown.devicePixelRatio() * kPixelsPerUnit;
        return shown.pixel(int(user.x() * ratio), int(user.y() * ratio));
    }
    void Wheel(QWidget* over, QPoint at, int angle) {
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    }
    // Where the pass drew the step's point T, in logical pixels.
    QPoint CurvePoint(int step) {
        const ModelPoint& T = plot.LastPass().steps[step].points.T;
        return (QPointF(plot.CX + T.x, plot.CY - T.y) * kPixelsPerUnit).toPoint();
    }
};

}  // namespace

class StepExplorerViewTest : public QObject {
    Q_OBJECT

  private slots:
    void CtrlETurnsItOnOnlyOnceAPassHasRun();
    void FigureMarksThePassPointsAndGoesWithoutATrace();
    void StepOutsideTheFieldShowsOnlyWhatWasDrawn();
    void KeysMoveThroughTheStepsWithAButtonFocused();
    void FocusedTextFieldKeepsItsTypingKeys();
    void WheelOverTheDrawingMovesOneStepPerNotch();
    void ClickNearAPointTChoosesItsStep();
    void SpacePlaysAndPauses();
    void APassTurnsItOff();
    void ExportsShowWhatTheScreenShows();
};

void StepExplorerViewTest::CtrlETurnsItOnOnlyOnceAPassHasRun() {
    Explored f;
    QCOMPARE(f.view.Action().text(), QString::fromUtf8("Esplora la passata"));
    QCOMPARE(f.view.Action().shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QVERIFY(!f.view.Action().isEnabled());
    f.Key(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!f.Explorer().On());

    f.Activate();
    QVERIFY(f.view.Action().isEnabled());
    f.Key(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(f.Explorer().On());
    QVERIFY(f.view.Action().isChecked());
    f.Key(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!f.Explorer().On());
    f.Key(Qt::Key_E, Qt::ControlModifier);
    f.Key(Qt::Key_Escape);
    QVERIFY(!f.Explorer().On());
    QVERIFY(!f.view.Action().isChecked());
    // The explorer started no pass: only the activation's.
    QCOMPARE(f.Miocolor, 1);
}

void StepExplorerViewTest::FigureMarksThePassPointsAndGoesWithoutATrace() {
    Explored f;
    f.Activate();
    const QImage picture = f.Surface().Picture();
    const QImage before = f.Shown();
    QCOMPARE(CountOf(before, kCurveMark), 0);

    f.Key(Qt::Key_E, Qt::ControlModifier);
    f.Explorer().MoveBy(60);
    const QImage explored = f.Shown();
    QCOMPARE(f.ShownAt(explored, kT), kCurveMark);
    QCOMPARE(f.ShownAt(explored, kL1), kConstructionMark);
    QCOMPARE(f.ShownAt(explored, kA), kChainMark);
    // Over the drawing, never into it.
    QCOMPARE(f.Surface().Picture(), picture);

    f.Key(Qt::Key_Escape);
    QCOMPARE(f.Shown(), before);
    QCOMPARE(f.Surface().Picture(), picture);
}

void StepExplorerViewTest::StepOutsideTheFieldShowsOnlyWhatWasDrawn() {
    Explored f;
    // BC starts 270 right of the start of AB: at the first step C is outside, at x = 319.33.
    f.Window().TextBox(form4::Text6)->setText("270");
    // Each of the first steps reports C outside; every message box is answered.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->done(QMessageBox::Ok);
        }
    });
    answer.start();
    f.Activate();
    answer.stop();
    f.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Window()));
    QCOMPARE(f.plot.LastPass().steps[0].drawn, 2);
    f.Key(Qt::Key_E, Qt::ControlModifier);
    const QImage shown = f.Shown();
    // A at the origin and B at the end of the whole OA; no T.
    QCOMPARE(f.ShownAt(shown, QPointF(310, 225)), kChainMark);
    QCOMPARE(f.ShownAt(shown, QPointF(310 + 49.33, 225 - 70.45)), kChainMark);
    QCOMPARE(CountOf(shown, kCurveMark), 0);
    // At the first full step, T.
    f.Explorer().Last();
    QVERIFY(CountOf(f.Shown(), kCurveMark) > 0);
}

void StepExplorerViewTest::KeysMoveThroughTheStepsWithAButtonFocused() {
    Explored f;
    f.Activate();
    f.Focus(form4::Command3);  // "ESCI"
    f.Key(Qt::Key_E, Qt::ControlModifier);
    const std::vector<std::pair<Qt::Key, int>> keys{
        {Qt::Key_Right, 1},     {Qt::Key_Right, 2},   {Qt::Key_Left, 1},  {Qt::Key_PageDown, 11},
        {Qt::Key_PageDown, 21}, {Qt::Key_PageUp, 11}, {Qt::Key_End, 180}, {Qt::Key_Right, 180},
        {Qt::Key_Home, 0},      {Qt::Key_Left, 0}};
    for (const auto& [key, step] : keys) {
        f.Key(key);
        QCOMPARE(f.Explorer().Step(), step);
    }
    // Space plays instead of pressing the focused "ESCI".
    f.Key(Qt::Key_Space);
    QVERIFY(f.Explorer().Playing());
    QCOMPARE(f.navigator.ended, 0);
    f.Key(Qt::Key_Space);
    QVERIFY(!f.Explorer().Playing());
    QCOMPARE(QApplication::focusWidget(), f.Window().Control(form4::Command3));
}

void StepExplorerViewTest::FocusedTextFieldKeepsItsTypingKeys() {
    Explored f;
    f.Activate();
    f.Key(Qt::Key_E, Qt::ControlModifier);
    f.Explorer().MoveBy(5);
    f.Focus(form4::Text1);
    auto* field = f.Window().TextBox(form4::Text1);
    QCOMPARE(field->text(), QStringLiteral("0"));
    f.Key(Qt::Key_End);
    QCOMPARE(field->cursorPosition(), 1);
    f.Key(Qt::Key_Home);
    QCOMPARE(field->cursorPosition(), 0);
    f.Key(Qt::Key_Right);
    QCOMPARE(field->cursorPosition(), 1);
    f.Key(Qt::Key_Left);
    QCOMPARE(field->cursorPosition(), 0);
    f.Key(Qt::Key_Space);
    QTest::keyClicks(field, "12");
    QCOMPARE(field->text(), QStringLiteral(" 120"));
    QCOMPARE(f.Explorer().Step(), 5);
    QVERIFY(!f.Explorer().Playing());
    // The keys that the field does not use still move the explorer, and Escape turns it off.
    f.Key(Qt::Key_PageDown);
    QCOMPARE(f.Explorer().Step(), 15);
    f.Key(Qt::Key_Escape);
    QVERIFY(!f.Explorer().On());
}

void StepExplorerViewTest::WheelOverTheDrawingMovesOneStepPerNotch() {
    Explored f;
    f.Activate();
    f.Key(Qt::Key_E, Qt::ControlModifier);
    DrawingSurface* surface = &f.Surface();
    const QPoint drawing(1000, 800);
    f.Wheel(surface, drawing, -120);  // towards the user
    QCOMPARE(f.Explorer().Step(), 1);
    f.Wheel(surface, drawing, -240);
    QCOMPARE(f.Explorer().Step(), 3);
    f.Wheel(surface, drawing, 120);
    QCOMPARE(f.Explorer().Step(), 2);
    // A fine wheel: half a notch, then the other half.
    f.Wheel(surface, drawing, -60);
    QCOMPARE(f.Explorer().Step(), 2);
    f.Wheel(surface, drawing, -60);
    QCOMPARE(f.Explorer().Step(), 3);
    // Over a control the wheel is not the explorer's.
    QWidget* button = f.Window().Control(form4::Command5);
    f.Wheel(button, button->rect().center(), -120);
    QCOMPARE(f.Explorer().Step(), 3);
}

void StepExplorerViewTest::ClickNearAPointTChoosesItsStep() {
    Explored f;
    f.Activate();
    f.Key(Qt::Key_E, Qt::ControlModifier);
    QTest::mouseClick(&f.Surface(), Qt::LeftButton, {}, f.CurvePoint(100));
    QCOMPARE(f.Explorer().Step(), 100);
    QTest::mouseClick(&f.Surface(), Qt::LeftButton, {}, f.CurvePoint(40));
    QCOMPARE(f.Explorer().Step(), 40);
    // Far from the curve: no change.
    QTest::mouseClick(&f.Surface(), Qt::LeftButton, {}, QPoint(1000, 800));
    QCOMPARE(f.Explorer().Step(), 40);
}

void StepExplorerViewTest::SpacePlaysAndPauses() {
    Explored f;
    f.Activate();
    // About 30 steps a second.
    QCOMPARE(f.view.Player().interval(), 1000 / 30);
    f.Key(Qt::Key_E, Qt::ControlModifier);
    f.Key(Qt::Key_Space);
    QVERIFY(f.view.Player().isActive());
    // The steps come one by one from the event loop, never all at once.
    QCOMPARE(f.Explorer().Step(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.Explorer().Step() >= 3, 5000);
    QVERIFY(f.Explorer().Step() < 180);
    f.Key(Qt::Key_Space);
    QVERIFY(!f.view.Player().isActive());
    const int paused = f.Explorer().Step();
    QTest::qWait(200);
    QCOMPARE(f.Explorer().Step(), paused);
    // Played to the end, it stops at the last step.
    f.Key(Qt::Key_PageDown);
    f.Explorer().Last();
    f.Explorer().MoveBy(-2);
    f.Key(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!f.view.Player().isActive(), 5000);
    QCOMPARE(f.Explorer().Step(), 180);
    QVERIFY(f.Explorer().On());
}

void StepExplorerViewTest::APassTurnsItOff() {
    Explored f;
    f.Activate();
    f.Key(Qt::Key_E, Qt::ControlModifier);
    f.Key(Qt::Key_Space);
    f.Click(form4::Command5);  // "TRACCIA LE CURVE"
    QVERIFY(!f.Explorer().On());
    QVERIFY(!f.view.Player().isActive());
    QVERIFY(!f.view.Action().isChecked());
    QCOMPARE(CountOf(f.Shown(), kCurveMark), 0);
    // Its keys are off with it.
    f.Focus(form4::Command5);
    const int step = f.Explorer().Step();
    f.Key(Qt::Key_Right);
    f.Key(Qt::Key_PageDown);
    QCOMPARE(f.Explorer().Step(), step);
    // The drawing cleared turns it off too.
    f.Key(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(f.Explorer().On());
    f.Click(form4::Command2);
    QVERIFY(!f.Explorer().On());
}

void StepExplorerViewTest::ExportsShowWhatTheScreenShows() {
    Explored f;
    f.Activate();
    f.Key(Qt::Key_E, Qt::ControlModifier);
    f.Explorer().MoveBy(60);
    const QImage shown = f.Shown();
    const int ratio = int(shown.devicePixelRatio());
    QImage exported = DrawingImage(f.View(), ratio);
    exported.setDevicePixelRatio(ratio);
    QCOMPARE(exported.size(), shown.size());
    // Right of the controls and beneath them: the figure and its caption.
    for (const QRect& area : {QRect(400, 0, 800, 900), QRect(0, 330, 1200, 570)}) {
        const QRect device(area.topLeft() * ratio, area.size() * ratio);
        QCOMPARE(exported.copy(device).convertToFormat(QImage::Format_RGB32),
                 shown.copy(device).convertToFormat(QImage::Format_RGB32));
    }
    QCOMPARE(CountOf(exported, kCurveMark), CountOf(shown, kCurveMark));
    // Off, the exports are the drawing alone.
    f.Key(Qt::Key_Escape);
    QCOMPARE(CountOf(DrawingImage(f.View(), ratio), kCurveMark), 0);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::StepExplorerViewTest)
#include "step_explorer_view_test.moc"
