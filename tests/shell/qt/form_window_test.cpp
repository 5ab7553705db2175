// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows built from the forms' layouts: where each control stands at 96 dots per inch, what it
// shows, how captions wrap, its font and colours, the tab order and the first focus.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "calibration/calibration_layout.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "shell/qt/adapter/form_window.h"
#include "shell/qt/adapter/qt_text.h"
#include "shell/title_card_layout.h"
#include "tests/shell/qt/keyboard_focus.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

// Turns a form's name into a real window built from that form's layout and compares its widgets
// with the designed positions, captions, fonts, focus order and key handling. LayoutOf picks the
// layout, with any name but the first three falling through to Form4, and Build makes a new window
// from it, so no window is shared between tests or data rows. Controls are then looked up by their
// layout names. Positions and captions are read from windows that are not shown; the tests that
// send keys show the window first and wait until it takes them.
const FormLayout& LayoutOf(const QString& form) {
    if (form == "Form1") {
        return kForm1Layout;
    }
    if (form == "Form2") {
        return kForm2Layout;
    }
    if (form == "Form3") {
        return kForm3Layout;
    }
    return kForm4Layout;
}

// The caller owns the window, which goes away at the end of the test or of its data row. Form1
// alone gets a title document; the other forms are built with a null pointer in its place.
std::unique_ptr<FormWindow> Build(const QString& form) {
    return std::make_unique<FormWindow>(LayoutOf(form),
                                        form == "Form1" ? &kTitleDocument : nullptr);
}

// Tries the widget classes one after another, since a group box keeps its caption as a title where
// the others have a text. A null pointer fails each qobject_cast and gives an empty string, as a
// scroll bar does, so a row that expects a caption fails by comparison instead of crashing here.
QString TextOf(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        return box->text();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        return frame->title();
    }
    return {};
}

}  // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is no test
// itself: it runs before its namesake and fills the table whose rows QFETCH reads by column name,
// so names and types must agree in both.
class FormWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void ControlStandsWhereDesigned_data();
    void ControlStandsWhereDesigned();
    void WindowHasItsCaptionAndDesignedClientArea_data();
    void WindowHasItsCaptionAndDesignedClientArea();
    void ControlShowsItsCaption_data();
    void ControlShowsItsCaption();
    void DesignedFontsAndColours();
    void FramesAndLabelsTakeNoFocusAndHideTheDrawing();
    void TabWalksTheControlsInTabIndexOrder_data();
    void TabWalksTheControlsInTabIndexOrder();
    void ScrollBarMovesOnePositionPerKeyOrClick();
    void EnterAndSpacePressTheFocusedButton();
};

// Runs before the tests, and a QSKIP here skips all of them, those on captions and keys too. The
// probe is not shown; it tells the resolution that windows get on this screen.
void FormWindowTest::initTestCase() {
    const FormWindow probe(kForm4Layout);
    if (probe.logicalDpiX() != 96 || probe.logicalDpiY() != 96) {
        QSKIP("the pixel positions below are for a screen of 96 dots per inch");
    }
}

// 1440 twips to the inch over 96 dots give the 15 twips to the pixel: Command3 at x = 240 pixels
// lies 3600 twips from the left. Control names are C strings, which Qt Test stores as QString, so
// they fit the column type.
void FormWindowTest::ControlStandsWhereDesigned_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");  // on the drawing surface, 15 twips to the pixel
    QTest::newRow("Form4 Command3") << "Form4" << form4::Command3 << "" << QRect(240, 8, 89, 33);
    // With a parent named, the rectangle still counts from the surface's corner and not from the
    // frame's.
    QTest::newRow("Form4 Text1, in Frame1")
        << "Form4" << form4::Text1 << form4::Frame1 << QRect(144, 40, 33, 25);
    QTest::newRow("Form4 Label5, in Frame2")
        << "Form4" << form4::Label5 << form4::Frame2 << QRect(24, 280, 111, 31);
    QTest::newRow("Form4 Command2") << "Form4" << form4::Command2 << "" << QRect(280, 232, 97, 33);
    QTest::newRow("Form3 Text4") << "Form3" << form3::Text4 << "" << QRect(320, 208, 49, 33);
    QTest::newRow("Form2 HScroll1") << "Form2" << form2::HScroll1 << "" << QRect(32, 72, 393, 17);
    QTest::newRow("Form1 OLE1") << "Form1" << form1::OLE1 << "" << QRect(94, 22, 521, 337);
    QTest::newRow("Form1 Command1") << "Form1" << form1::Command1 << "" << QRect(240, 376, 193, 57);
}

void FormWindowTest::ControlStandsWhereDesigned() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    const auto window = Build(form);
    QWidget* widget = window->Control(control.toStdString());
    // A widget in a frame has its position relative to that frame, so mapTo carries its corner up
    // through the parents to the surface. This needs the surface to be an ancestor of the widget.
    QCOMPARE(QRect(widget->mapTo(&window->Surface(), QPoint(0, 0)), widget->size()), geometry);
    // Controls outside a frame sit on the drawing surface.
    QWidget* expected_parent =
        parent.isEmpty() ? &window->Surface() : window->Control(parent.toStdString());
    // The rectangle alone would not show a wrong parent: a control put straight on the surface can
    // cover the same pixels as one inside a frame.
    QCOMPARE(widget->parentWidget(), expected_parent);
}

void FormWindowTest::WindowHasItsCaptionAndDesignedClientArea_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::newRow("Form1") << "Form1"
                           << "Form1" << QSize(778, 487);
    QTest::newRow("Form2") << "Form2"
                           << "Form2" << QSize(657, 456);
    // This caption is a single blank and must reach the window title as it is, not trimmed to
    // nothing.
    QTest::newRow("Form3") << "Form3"
                           << " " << QSize(707, 483);
    QTest::newRow("Form4") << "Form4"
                           << "Form4" << QSize(707, 452);
}

void FormWindowTest::WindowHasItsCaptionAndDesignedClientArea() {
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    const auto window = Build(form);
    QCOMPARE(window->windowTitle(), caption);
    // size() leaves out the window manager's frame, so it is the client area. The surface must
    // match it, or part of the window would lie outside the drawing.
    QCOMPARE(window->size(), client);
    QCOMPARE(window->Surface().size(), client);
}

void FormWindowTest::ControlShowsItsCaption_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    // The expected texts are exact. Double blanks, as here, and the seven leading blanks of
    // Command2 must survive, and each \n stands where the caption wraps.
    QTest::newRow("frame") << "Form4" << form4::Frame1 << "Per  0  incremento nullo di ALFA";
    QTest::newRow("label that fits") << "Form4" << form4::Label1 << "Incremento angolo  t1";
    QTest::newRow("text box") << "Form4" << form4::Text7 << "0";
    QTest::newRow("button that fits") << "Form4" << form4::Command1 << "RIPRENDI i dati";
    QTest::newRow("button, blanks around")
        << "Form4" << form4::Command2 << "       Cancella\ngli ultimi dati";
    // The break takes the place of the blanks around it: the first line ends in a letter and the
    // second begins with one.
    QTest::newRow("button, run of blanks")
        << "Form4" << form4::Command6 << "Traccia le linee\ndel II° livello";
    QTest::newRow("button, long") << "Form4" << form4::Command4
                                  << "Traccia le linee tra le\ncurve di I° livello";
    QTest::newRow("label, run of blanks")
        << "Form4" << form4::Label7 << "   Per X=0 e Y=0\nBC inizia dal punto B.";
    QTest::newRow("label, two lines") << "Form3" << form3::Label7 << "Angolo di BC\ncon l'asse X";
    QTest::newRow("banner")
        << "Form2" << form2::Command2
        << "KLICCARE sulla barra di scorrimento fino a che la figura\nrisulti una CIRCONFERENZA";
    QTest::newRow("title card") << "Form1" << form1::Command1 << "AVANTI";
}

void FormWindowTest::ControlShowsItsCaption() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    const auto window = Build(form);
    QCOMPARE(TextOf(window->Control(control.toStdString())), shown);
}

void FormWindowTest::DesignedFontsAndColours() {
    const auto entry = Build("Form3");
    QWidget* heading = entry->Control(form3::Label1);
    // QFontInfo gives the family that the font system really matched, while QFont::family() would
    // repeat the requested name even where that font is missing.
    QCOMPARE(QFontInfo(heading->font()).family(), QString("Liberation Sans"));
    // pointSizeF, because the whole-number pointSize() cannot hold 13.5.
    QCOMPARE(heading->font().pointSizeF(), 13.5);
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(entry->Control(form3::Label2)->font().pointSizeF(), 12.0);
    QVERIFY(!entry->Control(form3::Label2)->font().bold());
    // Controls without a font of their own use the runtime's default.
    QCOMPARE(entry->Control(form3::Text1)->font().pointSizeF(), 8.0);
    QCOMPARE(QFontInfo(entry->Control(form3::Text1)->font()).family(), QString("Liberation Sans"));

    const auto calibration = Build("Form2");
    QCOMPARE(calibration->Control(form2::Command2)->palette().color(QPalette::Button),
             QColor(255, 192, 128));
    // These two faces are compared with roles of the window's own palette, since such colours
    // depend on the desktop's theme; Command2 above has a fixed colour and is compared with
    // numbers.
    QCOMPARE(calibration->Control(form2::Command1)->palette().color(QPalette::Button),
             calibration->palette().color(QPalette::HighlightedText));
    QCOMPARE(calibration->Control(form2::Command3)->palette().color(QPalette::Button),
             calibration->palette().color(QPalette::Button));
}

void FormWindowTest::FramesAndLabelsTakeNoFocusAndHideTheDrawing() {
    const auto plot = Build("Form4");
    for (const char* name :
         {form4::Frame1, form4::Frame2, form4::Label1, form4::Label5, form4::Label9}) {
        QCOMPARE(plot->Control(name)->focusPolicy(), Qt::NoFocus);
    }
    // Whatever stands on the surface paints its own background; inside a frame, the frame.
    for (const ControlSpec& design : kForm4Layout.controls) {
        QWidget* control = plot->Control(design.name);
        // A control with no parent in the layout must fill its own background. For one in a frame,
        // such as Text1 in Frame1, the frame is checked instead, because the frame covers the
        // drawing behind both.
        QWidget* on_surface = design.parent.empty() ? control : control->parentWidget();
        QVERIFY(on_surface->autoFillBackground());
    }
    // A label's empty part shows the frame's face, not a patch of its own.
    plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot.get()));
    // Grabbing the frame paints its children too, in the frame's coordinates. The label's
    // geometry() is relative to the same frame, so its points can be used in the image directly.
    const QImage face = plot->Control(form4::Frame1)->grab().toImage();
    const QRect label = plot->Control(form4::Label1)->geometry();  // ends 8 pixels before Text1
    // The image has this many pixels to a logical pixel: at a ratio of 2, the point (10, 2) is
    // read at (20, 4).
    const qreal ratio = face.devicePixelRatio();
    // topRight() is the label's last column, so -1 is still inside it and +4 is in the 8-pixel gap
    // before Text1. Both points lie on one row, and equal colours mean that the label's edge
    // cannot be seen.
    QCOMPARE(face.pixel(((label.topRight() + QPoint(-1, 2)) * ratio)),
             face.pixel(((label.topRight() + QPoint(4, 2)) * ratio)));
    QCOMPARE(plot->Surface().focusPolicy(), Qt::NoFocus);
}

void FormWindowTest::TabWalksTheControlsInTabIndexOrder_data() {
    QTest::addColumn<QString>("form");
    for (const char* form : {"Form1", "Form2", "Form3", "Form4"}) {
        QTest::newRow(form) << form;
    }
}

void FormWindowTest::TabWalksTheControlsInTabIndexOrder() {
    QFETCH(QString, form);
    const auto window = Build(form);
    // The layout's focusable controls by tab index; the layouts' test holds the designed orders.
    std::vector<const ControlSpec*> focusable;
    for (const ControlSpec& design : window->Layout().controls) {
        // Labels and frames have tab indexes in the layout as well but take no focus, so they are
        // left out of the expected walk.
        if (design.kind == ControlKind::TextBox || design.kind == ControlKind::CommandButton ||
            design.kind == ControlKind::HScrollBar) {
            focusable.push_back(&design);
        }
    }
    // Sorts the pointers by the tab_index they lead to, without copying or reordering the layout.
    std::ranges::sort(focusable, {}, &ControlSpec::tab_index);
    QStringList order;
    for (const ControlSpec* design : focusable) {
        order << ToQString(design->name);
    }
    window->show();
    QVERIFY(WaitUntilTakingKeys(*window));
    // Round the whole order and back to the first control.
    QStringList walked;
    // One step more than there are controls: with A, B and C the walk reads A, B, C, A. The name
    // is noted before each Tab, so the first entry also checks which control has the focus at the
    // start.
    for (int i = 0; i <= order.size(); ++i) {
        walked << window->focusWidget()->objectName();
        // Asks the window for its focus widget, not the application, which has none where the
        // desktop gives no window the focus. It is asked anew each time because the last Tab moved
        // it.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, order + QStringList{order.front()});
}

void FormWindowTest::ScrollBarMovesOnePositionPerKeyOrClick() {
    const auto window = Build("Form2");
    QScrollBar* bar = window->ScrollBar(form2::HScroll1);
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 30);
    QCOMPARE(bar->value(), 1);
    window->show();
    QVERIFY(WaitUntilTakingKeys(*window));
    // The bar has the first focus without being clicked, so arrow keys work as soon as the window
    // opens.
    QCOMPARE(window->focusWidget(), bar);

    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 2);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 3);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->value(), 2);
    // A click in the track, right of the thumb, moves it one position.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, bar->height() / 2));
    QCOMPARE(bar->value(), 3);
    // End goes to the maximum, and one more Right must stay at 30 instead of passing it or
    // starting again at 1.
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 30);
}

void FormWindowTest::EnterAndSpacePressTheFocusedButton() {
    const auto window = Build("Form3");
    window->show();
    QVERIFY(WaitUntilTakingKeys(*window));
    QAbstractButton* avanti = window->Button(form3::Command2);
    QSignalSpy clicks(avanti, &QAbstractButton::clicked);
    avanti->setFocus();
    // Return is the main key and Enter the one on the keypad; Qt has separate codes for them, so
    // both are tried. keyClick sends press and release, which Space needs, as it clicks on
    // release.
    QTest::keyClick(avanti, Qt::Key_Return);
    QTest::keyClick(avanti, Qt::Key_Enter);
    QTest::keyClick(avanti, Qt::Key_Space);
    QCOMPARE(clicks.count(), 3);
    // Enter in a text box presses nothing.
    QTest::keyClick(window->TextBox(form3::Text1), Qt::Key_Return);
    // The spy counts from its creation, so a count still at 3 means that the text box passed no
    // press on to the button.
    QCOMPARE(clicks.count(), 3);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::FormWindowTest)
#include "form_window_test.moc"
