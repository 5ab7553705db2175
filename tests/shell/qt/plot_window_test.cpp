// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's logic drawing on its real window: the scale and axes of an activation,
// the pixels of a pass, each button's action, a message box in the middle of a pass, and what
// a change of the window's size does to the drawing.
#include <QMessageBox>
#include <QTest>

#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

// Model points of the default record at sweep 30 degrees, as user coordinates (310 + x,
// 225 - y) with Incr 0.75.
constexpr double kAx = 310 + 24.66, kAy = 225 - 35.22;
constexpr double kTx = 310 + 83.83, kTy = 225 - 34.59;

// The columns of that colour in one row of the picture.
QList<int> ColumnsOf(const QImage& picture, int row, QRgb colour) {
    QList<int> columns;
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, row) == colour) {
            columns << x;
        }
    }
    return columns;
}

}  // namespace

class PlotWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void ActivationSetsTheScaleFromTheClientArea();
    void ActivationDrawsBothAxesInTheForegroundTwoPixelsWide();
    void PassPlotsItsPointsInThePaletteColours();
    void ControlsHideTheDrawingBeneathThem();
    void TracciaLeCurveAddsAPassInTheNextColour();
    void FirstLevelButtonDrawsLinesAndTheNextPassNone();
    void SecondLevelButtonDrawsTheLineBetweenL1AndL2();
    void CancellaErasesThenDrawsAfreshKeepingTheFields();
    void RiprendiShowsTheEntryAndEsciEnds();
    void MessageBoxSuspendsThePassUntilClosed();
    void AfterAResizeTheDrawingStaysAndTheNextActivationTakesTheNewSize();
};

void PlotWindowTest::ActivationSetsTheScaleFromTheClientArea() {
    PlotWindowFixture f;
    f.Activate();
    QCOMPARE(f.host.Runtime().ScaleWidth(), 600.0f);
    QCOMPARE(f.host.Runtime().ScaleHeight(), 450.0f);
    QCOMPARE(f.plot.CX, 310.0f);
    QCOMPARE(f.plot.CY, 225.0f);
}

void PlotWindowTest::ActivationDrawsBothAxesInTheForegroundTwoPixelsWide() {
    PlotWindowFixture f;
    f.Activate();
    const qreal ratio = f.Surface().PictureRatio();
    const QImage& picture = f.Surface().Picture();
    // Row 420 and column 580 cross nothing but the axes.
    const QList<int> vertical = ColumnsOf(picture, int(420 * ratio), f.Foreground());
    QCOMPARE(vertical.size(), int(2 * ratio));
    QVERIFY(vertical.front() <= 310 * ratio && vertical.back() >= 310 * ratio - 1);
    int horizontal = 0;
    for (int y = 0; y < picture.height(); ++y) {
        horizontal += picture.pixel(int(580 * ratio), y) == f.Foreground();
    }
    QCOMPARE(horizontal, int(2 * ratio));
    QCOMPARE(f.Pixel(580, 224.5), f.Foreground());
    QCOMPARE(f.Pixel(580, 225.5), f.Foreground());
}

void PlotWindowTest::PassPlotsItsPointsInThePaletteColours() {
    PlotWindowFixture f;
    f.Activate();
    // The first pass draws A, B and C in colour 1 and the curve point T in colour 2.
    QCOMPARE(f.Pixel(kAx, kAy), Rgb(QBColor(1)));
    QCOMPARE(f.Pixel(kTx, kTy), Rgb(QBColor(2)));
    // T is drawn three pixels wide, A one.
    for (int dx : {-1, 1}) {
        QCOMPARE(f.Pixel(kTx + dx, kTy), Rgb(QBColor(2)));
    }
    QCOMPARE(f.Miocolor, std::int16_t{1});
}

void PlotWindowTest::ControlsHideTheDrawingBeneathThem() {
    PlotWindowFixture f;
    f.Activate();
    // The horizontal axis runs beneath Frame2, which stands over x 16 to 136.
    QCOMPARE(f.Pixel(60, 225), f.Foreground());
    const QImage shown = f.Window().grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    QVERIFY(shown.pixel(int(60 * ratio), int(225 * ratio)) != f.Foreground());
    QCOMPARE(shown.pixel(int(580 * ratio), int(225 * ratio)), f.Foreground());
}

void PlotWindowTest::TracciaLeCurveAddsAPassInTheNextColour() {
    PlotWindowFixture f;
    f.Activate();
    f.Click(form4::Command5);
    QCOMPARE(f.Pixel(kAx, kAy), Rgb(QBColor(2)));
    QCOMPARE(f.Pixel(kTx, kTy), Rgb(QBColor(3)));
    QCOMPARE(f.Miocolor, std::int16_t{2});
}

void PlotWindowTest::FirstLevelButtonDrawsLinesAndTheNextPassNone() {
    PlotWindowFixture f;
    f.Activate();
    // Each pass on a clean picture from colour index 0: A, B, C in 1, T and lines in 2.
    const auto pass_on_clean_picture = [&](const char* button) {
        f.Surface().Cls();
        f.Miocolor = 0;
        f.Click(button);
        return f.Count(Rgb(QBColor(2)));
    };
    const int without_lines = pass_on_clean_picture(form4::Command5);
    const int with_lines = pass_on_clean_picture(form4::Command4);
    QVERIFY2(with_lines > 2 * without_lines,
             qPrintable(QString("%1 against %2").arg(with_lines).arg(without_lines)));
    // The button's Value lasts only while its handler runs.
    QCOMPARE(pass_on_clean_picture(form4::Command5), without_lines);
}

void PlotWindowTest::SecondLevelButtonDrawsTheLineBetweenL1AndL2() {
    PlotWindowFixture f;
    f.Activate();
    f.Surface().Cls();
    f.Miocolor = 0;
    f.Click(form4::Command5);
    QCOMPARE(f.Count(Rgb(QBColor(3))), 0);
    f.Surface().Cls();
    f.Miocolor = 0;
    f.Click(form4::Command6);
    // The second-level lines are drawn two colours above the points.
    QVERIFY(f.Count(Rgb(QBColor(3))) > 200);
}

void PlotWindowTest::CancellaErasesThenDrawsAfreshKeepingTheFields() {
    PlotWindowFixture f;
    f.Activate();
    f.host.Runtime().SetDrawWidth(3);
    f.host.Runtime().PSet(590, 440, kRed);
    f.Window().TextBox(form4::Text3)->setText("5");
    f.Click(form4::Command2);
    QCOMPARE(f.Pixel(590, 440), f.Background());
    QCOMPARE(f.Pixel(580, 224.5), f.Foreground());
    QCOMPARE(f.Window().TextBox(form4::Text3)->text(), QString("5"));
    QCOMPARE(f.Miocolor, std::int16_t{2});
}

void PlotWindowTest::RiprendiShowsTheEntryAndEsciEnds() {
    PlotWindowFixture f;
    f.Click(form4::Command1);
    QCOMPARE(f.navigator.shown, std::vector<FormId>{FormId::Form3});
    QCOMPARE(f.navigator.ended, 0);
    f.Click(form4::Command3);
    QCOMPARE(f.navigator.ended, 1);
}

void PlotWindowTest::MessageBoxSuspendsThePassUntilClosed() {
    PlotWindowFixture f;
    f.Activate();
    f.Window().TextBox(form4::Text1)->setText("abc");

    struct Seen {
        QStringList texts;
        QString title;
        int buttons = 0;
        QMessageBox::Icon icon = QMessageBox::Warning;
        Qt::WindowModality modality = Qt::NonModal;
        int drawn_by_the_pass = -1;
        int repaints = 0;
    } seen;
    // Paints of the plot while a box is open.
    struct PaintCounter : QObject {
        int* count = nullptr;
        bool eventFilter(QObject*, QEvent* event) override {
            *count += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    counter.count = &seen.repaints;

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) {
                continue;
            }
            seen.texts << box->text();
            seen.title = box->windowTitle();
            seen.buttons = int(box->buttons().size());
            seen.icon = box->icon();
            seen.modality = box->windowModality();
            // The pass waits in its first step: nothing of its curve, in colour 3, so far.
            seen.drawn_by_the_pass = f.Count(Rgb(QBColor(3)));
            f.Surface().installEventFilter(&counter);
            f.Surface().update();
            QTest::qWait(50);
            f.Surface().removeEventFilter(&counter);
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(10);
    f.Click(form4::Command5);
    closer.stop();

    QCOMPARE(seen.texts, QStringList{"Incremento OA non è un numero"});
    QCOMPARE(seen.title, QString("Catena"));
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(seen.repaints > 0);
    QCOMPARE(seen.drawn_by_the_pass, 0);
    // After the box the pass went on: the field reads 0, and the pass is drawn to its end.
    QCOMPARE(f.Window().TextBox(form4::Text1)->text(), QString("0"));
    QCOMPARE(f.Pixel(kAx, kAy), Rgb(QBColor(2)));
    QCOMPARE(f.Pixel(kTx, kTy), Rgb(QBColor(3)));
    QCOMPARE(f.Miocolor, std::int16_t{2});
}

void PlotWindowTest::AfterAResizeTheDrawingStaysAndTheNextActivationTakesTheNewSize() {
    PlotWindowFixture f;
    f.Activate();
    f.Window().resize(900, 600);
    QCOMPARE(f.Surface().size(), QSize(900, 600));
    QCOMPARE(f.Pixel(kAx, kAy), Rgb(QBColor(1)));
    QCOMPARE(f.Pixel(850, 224.5), f.Background());
    f.Activate();
    // 600 units across 900 pixels: the vertical axis at 310 units is at pixel 465.
    QCOMPARE(f.Pixel(465, 590), f.Foreground());
    QCOMPARE(f.plot.CY, 225.0f);
    QCOMPARE(f.host.Runtime().ScaleHeight(), 450.0f);
    QCOMPARE(f.Pixel(850, 300), f.Foreground());
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::PlotWindowTest)
#include "plot_window_test.moc"
