// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a whole on the offscreen platform: start-up on the title card, the way through
// the four windows and back, each window created once and kept, the end, and a window closed
// with its title-bar button.
#include <QTest>

#include "calibration/calibration_layout.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "shell/title_card_layout.h"
#include "tests/shell/qt/keyboard_focus.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/program_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

void Click(Program& program, FormId form, const char* button) {
    QTest::mouseClick(program.Window(form).Button(button), Qt::LeftButton);
}

// The darkest pixels of each column range of a line of the title document.
int FirstDarkColumn(const QImage& image, int top, int bottom) {
    for (int x = 1; x < image.width() - 1; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (qGray(image.pixel(x, y)) < 96) {
                return x;
            }
        }
    }
    return -1;
}

}  // namespace

class ProgramTest : public QObject, ProgramFixture {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void StartShowsTheTitleCardAlone();
    void TitleDocumentIsDrawnAsDesigned();
    void AvantiOpensTheCalibrationMaximisedOverTheTitleCard();
    void ShowingAgainActivatesTheSameWindowAgain();
    void ThroughTheChainToThePlotAndBack();
    void EsciClosesEverythingAndNothingRunsAfter();
    void AWindowClosedByItsTitleBarClosesAloneAndComesBackAsLeft();
    void WhatTheProgramQueuedGoesWithIt();
};

void ProgramTest::init() {
    NewProgram();
}

void ProgramTest::cleanup() {
    program_.reset();
}

void ProgramTest::StartShowsTheTitleCardAlone() {
    program_->Start();
    LetEverythingSettle();
    FormWindow& title = program_->Window(FormId::Form1);
    QVERIFY(title.isVisible());
    QVERIFY(!title.isMaximized());
    QCOMPARE(title.windowTitle(), QString("Form1"));
    for (FormId form : {FormId::Form2, FormId::Form3, FormId::Form4}) {
        QVERIFY(!program_->Exists(form));
    }
    QCOMPARE(title.focusWidget(), title.Button(form1::Command1));
    if (DesktopGivesFocus()) {
        QCOMPARE(QApplication::focusWidget(), title.Button(form1::Command1));
    }
}

void ProgramTest::TitleDocumentIsDrawnAsDesigned() {
    program_->Start();
    QWidget* container = program_->Window(FormId::Form1).Control(form1::OLE1);
    const QImage page = container->grab().toImage();
    const qreal ratio = page.devicePixelRatio();
    QCOMPARE(page.pixel(int(page.width() / 2), int(page.height() - 10 * ratio)),
             qRgb(255, 255, 255));

    // Three lines of 12-point text, the second empty; half an inch of page above and left.
    const QFontMetrics metrics(QFont("Courier New", 12));
    const int line = int(metrics.lineSpacing() * ratio);
    const int top = int(48 * ratio);
    const int first = FirstDarkColumn(page, top, top + line);
    const int third = FirstDarkColumn(page, top + 2 * line, top + 3 * line);
    QVERIFY(FirstDarkColumn(page, top + line, top + 2 * line) == -1);
    QVERIFY(FirstDarkColumn(page, top + 3 * line, page.height() - 2) == -1);
    QVERIFY2(std::abs(third - 48 * ratio) <= 3 * ratio, qPrintable(QString::number(third)));
    // "PROGRAMMA: " stands 601 twips, 40 pixels, further in.
    QVERIFY2(std::abs(first - third - 40 * ratio) <= 2 * ratio,
             qPrintable(QString("%1 %2").arg(first).arg(third)));

    // "“ORBILINEA”" is bold: more ink per letter than the regular text before it.
    const int regular_end =
        int(48 * ratio + metrics.horizontalAdvance("ABBINATO AL PROGRAMMA ") * ratio);
    const int bold_end = int(regular_end + metrics.horizontalAdvance("“ORBILINEA”") * ratio);
    const auto ink = [&](int from, int to) {
        int dark = 0;
        for (int x = from; x < to; ++x) {
            for (int y = top + 2 * line; y < top + 3 * line; ++y) {
                dark += qGray(page.pixel(x, y)) < 128;
            }
        }
        return double(dark) / (to - from);
    };
    QVERIFY(ink(regular_end, bold_end) > 1.2 * ink(int(48 * ratio), regular_end));
}

void ProgramTest::AvantiOpensTheCalibrationMaximisedOverTheTitleCard() {
    program_->Start();
    LetEverythingSettle();
    Click(*program_, FormId::Form1, form1::Command1);
    QVERIFY(program_->Exists(FormId::Form2));
    FormWindow& calibration = program_->Window(FormId::Form2);
    QVERIFY(calibration.isVisible());
    QVERIFY(calibration.isMaximized());
    QVERIFY(program_->Window(FormId::Form1).isVisible());
    // Its activation ran once the window was on screen.
    QTRY_COMPARE(calibration.TextBox(form2::Text1)->text(), QString("0,51"));
    QCOMPARE(program_->Form2().Incr, 0.51);
    QVERIFY(!program_->Exists(FormId::Form3));
}

void ProgramTest::ShowingAgainActivatesTheSameWindowAgain() {
    program_->Start();
    Click(*program_, FormId::Form1, form1::Command1);
    FormWindow* calibration = &program_->Window(FormId::Form2);
    QTRY_COMPARE(calibration->TextBox(form2::Text1)->text(), QString("0,51"));
    calibration->ScrollBar(form2::HScroll1)->setValue(6);
    QCOMPARE(program_->Form2().Incr, 0.63);

    program_->Window(FormId::Form1).activateWindow();
    LetEverythingSettle();
    Click(*program_, FormId::Form1, form1::Command1);
    QCOMPARE(&program_->Window(FormId::Form2), calibration);
    QTRY_COMPARE(program_->Form2().Incr, 0.51);
    QCOMPARE(calibration->ScrollBar(form2::HScroll1)->value(), 6);
}

void ProgramTest::ThroughTheChainToThePlotAndBack() {
    program_->Start();
    Click(*program_, FormId::Form1, form1::Command1);
    FormWindow& calibration = program_->Window(FormId::Form2);
    QTRY_COMPARE(calibration.TextBox(form2::Text1)->text(), QString("0,51"));
    calibration.ScrollBar(form2::HScroll1)->setValue(2);
    Click(*program_, FormId::Form2, form2::Command1);

    QVERIFY(program_->Exists(FormId::Form3));
    FormWindow& entry = program_->Window(FormId::Form3);
    QVERIFY(entry.isMaximized());
    QTRY_COMPARE(entry.TextBox(form3::Text6)->text(), QString("190"));
    Click(*program_, FormId::Form3, form3::Command2);

    QVERIFY(program_->Exists(FormId::Form4));
    FormWindow& plot = program_->Window(FormId::Form4);
    QVERIFY(plot.isMaximized());
    QTRY_COMPARE(Passes(), std::int16_t{1});
    LetEverythingSettle();
    QCOMPARE(Passes(), std::int16_t{1});
    // The plot's scale comes from the calibration: 600 across, 600 x 0.55 down.
    QCOMPARE(program_->Form4().CY, 165.0f);
    const QImage& picture = plot.Surface().Picture();
    QVERIFY(CountOf(picture, Rgb(QBColor(1))) > 100);

    // Back to the data with "RIPRENDI i dati", a shorter OA, and "AVANTI" again: the new pass
    // goes over the old drawing.
    Click(*program_, FormId::Form4, form4::Command1);
    QVERIFY(entry.isVisible());
    entry.TextBox(form3::Text1)->setText("60");
    Click(*program_, FormId::Form3, form3::Command2);
    QTRY_COMPARE(Passes(), std::int16_t{2});
    QVERIFY(CountOf(picture, Rgb(QBColor(1))) > 100);
    QVERIFY(CountOf(picture, Rgb(QBColor(2))) > 100);
    for (FormId form : {FormId::Form1, FormId::Form2, FormId::Form3, FormId::Form4}) {
        QVERIFY(program_->Window(form).isVisible());
    }
}

void ProgramTest::EsciClosesEverythingAndNothingRunsAfter() {
    program_->Start();
    Click(*program_, FormId::Form1, form1::Command1);
    QTRY_COMPARE(program_->Form2().Incr, 0.51);
    program_->Form2().Incr = 0.99;
    // An activation asked for and not yet run when "ESCI" comes.
    program_->Show(FormId::Form2);
    Click(*program_, FormId::Form2, form2::Command3);
    QCOMPARE(quits_, 1);
    for (FormId form : {FormId::Form1, FormId::Form2}) {
        QVERIFY(!program_->Window(form).isVisible());
    }
    LetEverythingSettle();
    QCOMPARE(program_->Form2().Incr, 0.99);
    program_->Show(FormId::Form3);
    QVERIFY(!program_->Exists(FormId::Form3));
}

void ProgramTest::AWindowClosedByItsTitleBarClosesAloneAndComesBackAsLeft() {
    program_->Start();
    Click(*program_, FormId::Form1, form1::Command1);
    FormWindow& calibration = program_->Window(FormId::Form2);
    QTRY_COMPARE(program_->Form2().Incr, 0.51);
    calibration.TextBox(form2::Text1)->setText("appunti");
    const QImage drawn = calibration.Surface().Picture();

    program_->Window(FormId::Form1).close();
    QVERIFY(!program_->Window(FormId::Form1).isVisible());
    QVERIFY(calibration.isVisible());
    calibration.close();
    LetEverythingSettle();
    QCOMPARE(quits_, 0);

    program_->Show(FormId::Form2);
    QVERIFY(calibration.isVisible());
    QVERIFY(calibration.isMaximized());
    QCOMPARE(calibration.TextBox(form2::Text1)->text(), QString("appunti"));
    QCOMPARE(calibration.Surface().Picture(), drawn);
    // Shown again, it is activated again.
    QTRY_COMPARE(calibration.TextBox(form2::Text1)->text(), QString("0,51"));
}

void ProgramTest::WhatTheProgramQueuedGoesWithIt() {
    program_->Show(FormId::Form2);
    program_->Form2();
    program_.reset();
    // The activation asked for above must not run on a program that is gone.
    LetEverythingSettle();
    NewProgram();
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::ProgramTest)
#include "program_test.moc"
