// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed windows where the platform's style would draw them otherwise, measured on screen
// at 96 dots per inch: frames with their caption on the top line, the calibration banner's flat
// face, captions that keep their leading blanks, and message boxes with room for their title and
// one plain OK button.
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <memory>

#include "calibration/calibration_layout.h"
#include "plot/plot_layout.h"
#include "shell/qt/adapter/qt_text.h"
#include "shell/qt/adapter/twips.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

bool IsInk(QRgb pixel) {
    return qGray(pixel) < 100;
}

// The leftmost column with ink in the rows from top to bottom (exclusive), from left on.
int FirstInkColumn(const QImage& image, int left, int right, int top, int bottom) {
    for (int x = left; x < right; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (IsInk(image.pixel(x, y))) {
                return x;
            }
        }
    }
    return -1;
}

QImage Shown(QWidget& widget) {
    return widget.grab().toImage().scaled(widget.size());
}

// A style that puts icons on the standard buttons of dialogs, as some desktops' styles do.
class IconButtonsStyle : public QProxyStyle {
  public:
    IconButtonsStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

class DesignedLookTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void FrameCaptionSitsOnTheTopLineAtTheDesignedTop_data();
    void FrameCaptionSitsOnTheTopLineAtTheDesignedTop();
    void CalibrationBannerFaceIsFlatLightOrange();
    void WrappedCaptionsKeepTheirLeadingBlanks();
    void MessageBoxShowsItsWholeTitleAndOnePlainOkButton();
};

void DesignedLookTest::initTestCase() {
    const FormWindow probe(kForm4Layout);
    if (probe.logicalDpiX() != 96 || probe.logicalDpiY() != 96) {
        QSKIP("the pixel positions below are for a screen of 96 dots per inch");
    }
}

void DesignedLookTest::FrameCaptionSitsOnTheTopLineAtTheDesignedTop_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QRect>("box");  // designed, 15 twips to the pixel
    QTest::newRow(form4::Frame1) << form4::Frame1 << QRect(16, 8, 185, 145);
    QTest::newRow(form4::Frame2) << form4::Frame2 << QRect(16, 184, 121, 129);
    QTest::newRow(form4::Frame3) << form4::Frame3 << QRect(152, 184, 121, 129);
}

void DesignedLookTest::FrameCaptionSitsOnTheTopLineAtTheDesignedTop() {
    QFETCH(QString, frame);
    QFETCH(QRect, box);
    FormWindow window(kForm4Layout);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = Shown(window);
    const QRgb background = window.Surface().palette().color(QPalette::Window).rgb();

    // Right of the caption, the first row that is not the window's background is the top line.
    const int x = box.right() - 4;
    int line = -1;
    for (int y = box.top() - 6; y <= box.top() + 6 && line < 0; ++y) {
        if (shown.pixel(x, y) != background) {
            line = y;
        }
    }
    QCOMPARE(line, box.top());
    // The inside is the window's own background, and so is the bottom line's outside.
    QCOMPARE(shown.pixel(x, box.top() + 4), background);
    QCOMPARE(shown.pixel(x, box.bottom() + 2), background);
    QVERIFY(shown.pixel(x, box.bottom()) != background);

    // The caption's ink lies above and below the top line: it sits on it.
    auto* group = qobject_cast<QGroupBox*>(window.Control(frame.toStdString()));
    const int caption_width = group->fontMetrics().horizontalAdvance(group->title());
    int ink_top = INT_MAX;
    int ink_bottom = -1;
    for (int y = box.top() - 10; y < box.top() + 10; ++y) {
        for (int cx = box.left() + 2; cx < box.left() + 12 + caption_width; ++cx) {
            if (IsInk(shown.pixel(cx, y))) {
                ink_top = std::min(ink_top, y);
                ink_bottom = std::max(ink_bottom, y);
            }
        }
    }
    QVERIFY2(ink_top < box.top() - 1 && ink_bottom > box.top() + 1,
             qPrintable(QString("caption ink from row %1 to %2").arg(ink_top).arg(ink_bottom)));
}

void DesignedLookTest::CalibrationBannerFaceIsFlatLightOrange() {
    FormWindow window(kForm2Layout);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* banner = window.Control(form2::Command2);
    const QImage face = Shown(*banner);
    const int w = face.width();
    const int h = face.height();
    // Above, below and beside the two lines of its caption.
    const QColor light_orange(255, 192, 128);
    for (const QPoint& at : {QPoint(w / 2, 4), QPoint(w / 2, h - 5), QPoint(6, h / 2),
                             QPoint(w - 7, h / 2), QPoint(6, 4), QPoint(w - 7, h - 5)}) {
        QCOMPARE(face.pixelColor(at), light_orange);
    }
}

void DesignedLookTest::WrappedCaptionsKeepTheirLeadingBlanks() {
    FormWindow window(kForm4Layout);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // "   Per X=0 e Y=0 ...": the first line starts three blanks in from the label's edge.
    QWidget* note = window.Control(form4::Label5);
    const QFontMetrics note_metrics = note->fontMetrics();
    const int note_first = FirstInkColumn(Shown(*note), 0, note->width(), 0, note_metrics.height());
    QVERIFY(qAbs(note_first - note_metrics.horizontalAdvance("   ")) <= 2);

    // "       Cancella ...": the first line is centred with its seven blanks.
    QWidget* clear = window.Control(form4::Command2);
    const QFontMetrics clear_metrics = clear->fontMetrics();
    const int centred = clear->width() / 2 -
                        clear_metrics.horizontalAdvance("       Cancella") / 2 +
                        clear_metrics.horizontalAdvance("       ");
    const int clear_first =
        FirstInkColumn(Shown(*clear), 4, clear->width() - 4, 4, clear->height() / 2);
    QVERIFY2(qAbs(clear_first - centred) <= 3,
             qPrintable(QString("starts at %1 instead of %2").arg(clear_first).arg(centred)));
}

void DesignedLookTest::MessageBoxShowsItsWholeTitleAndOnePlainOkButton() {
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new IconButtonsStyle);
    PlotWindowFixture f;
    int width = 0;
    QList<QAbstractButton*> buttons;
    bool icon = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        width = box->width();
        buttons = box->buttons();
        icon = !buttons.isEmpty() && !buttons.front()->icon().isNull();
        box->accept();
    });
    f.host.Runtime().MsgBox("OA non è un numero");
    QApplication::setStyle(style);

    // A title bar shows the bold title beside at most four buttons as wide as the bar is high.
    QFont title_font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title_font.setBold(true);
    const int title_bar = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY2(width >= QFontMetrics(title_font).horizontalAdvance("Catena") + title_bar,
             qPrintable(QString("only %1 pixels wide").arg(width)));
    QCOMPARE(buttons.size(), 1);
    QVERIFY(!icon);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::DesignedLookTest)
#include "designed_look_test.moc"
