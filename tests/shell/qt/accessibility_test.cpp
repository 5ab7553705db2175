// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools learn of the windows: every field, scroll bar and button by name (a field
// by the caption of the label beside it, blanks collapsed), the labels pointing at their fields,
// and message boxes announced as alerts with their text.
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "calibration/calibration_layout.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "shell/qt/adapter/form_window.h"
#include "shell/qt/adapter/qt_text.h"
#include "shell/qt/extras/drawing_description.h"
#include "shell/qt/extras/step_explorer_view.h"
#include "shell/title_card_layout.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

// Builds the windows from their layouts and questions them through Qt's accessibility interfaces,
// as a screen reader would. Tests that get a form's name turn it into a layout with LayoutOf,
// which answers the fourth layout for a name it does not know, so a misspelt form in a row tests
// that window. Each test makes its own windows; the one thing tests could share is the list of
// alerts, which the message box test empties before use. The last test drives a live plot, where
// the order of activating, typing and clicking decides what the drawing tells.
const FormLayout& LayoutOf(const QString& form) {
    for (const FormLayout* layout : {&kForm1Layout, &kForm2Layout, &kForm3Layout}) {
        if (form == ToQString(layout->name)) {
            return *layout;
        }
    }
    return kForm4Layout;
}

// A widget without an interface gives the same empty string as one without a name, so both fail a
// comparison or the emptiness check instead of crashing.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The alerts raised while a test runs, with the object that raised each.
std::vector<QObject*> alerts;

// Qt takes a plain function as its update handler, not a capturing lambda, which is why the list
// it fills stands at namespace scope. The objects noted are not owned and may die before the list
// is read, so they serve for comparing addresses only.
void NoteAlerts(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Alert) {
        alerts.push_back(event->object());
    }
}

}  // namespace

// Qt Test runs the private slots in the order declared; a slot ending in _data only supplies rows,
// and its partner runs once for each.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void ControlIsNamed_data();
    void ControlIsNamed();
    void EveryFieldScrollBarAndButtonHasAName();
    void LabelsPointAtTheFieldsTheyName();
    void MessageBoxIsAnnouncedAsAnAlertWithItsText();
    void WindowHasAnItalianNameAndKeepsItsCaption_data();
    void WindowHasAnItalianNameAndKeepsItsCaption();
    void TitleDocumentIsToldAsItsText();
    void DrawingTellsItsPassesAndTheExplorersCaption();
};

void AccessibilityTest::ControlIsNamed_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // The row's tag joins window and control, so a failure tells which of the windows it came from
    // even where control names recur.
    const auto row = [](const char* form, const char* control, const char* name) {
        QTest::addRow("%s %s", form, control) << form << control << name;
    };
    row("Form1", form1::Command1, "AVANTI");
    row("Form2", form2::HScroll1,
        "Per calibrare l' impostazione corretta della risoluzione dello SCHERMO");
    row("Form2", form2::Text1, "Fattore di calibrazione");
    row("Form2", form2::Command1, "OK - continua");
    row("Form2", form2::Command2,
        "KLICCARE sulla barra di scorrimento fino a che la figura risulti una CIRCONFERENZA");
    row("Form2", form2::Command3, "ESCI");
    row("Form3", form3::Text1, "Valore di OA");
    row("Form3", form3::Text2, "Angolo di OA con l'asse X");
    row("Form3", form3::Text3, "Valore di AB");
    row("Form3", form3::Text4, "Angolo di AB con l'asse X");
    row("Form3", form3::Text5, "Valore di BC");
    row("Form3", form3::Text6, "Angolo di BC con l'asse X");
    row("Form3", form3::Command1, "ESCI");
    row("Form3", form3::Command2, "AVANTI");
    row("Form4", form4::Text1, "Incremento angolo t1");
    row("Form4", form4::Text2, "Incremento angolo t2");
    // The numbers of the fields do not follow those of the angles: t3 belongs to Text5, while
    // Text3 and Text4 are a pair of axes.
    row("Form4", form4::Text5, "Incremento angolo t3");
    row("Form4", form4::Text3, "Asse X");
    row("Form4", form4::Text4, "Asse Y");
    // The second pair of axes has the same names as the first, Text3 and Text4, so a name alone
    // does not identify a field in this window.
    row("Form4", form4::Text6, "Asse X");
    row("Form4", form4::Text7, "Asse Y");
    row("Form4", form4::Command1, "RIPRENDI i dati");
    row("Form4", form4::Command2, "Cancella gli ultimi dati");
    row("Form4", form4::Command3, "ESCI");
    row("Form4", form4::Command4, "Traccia le linee tra le curve di I° livello");
    row("Form4", form4::Command5, "TRACCIA LE CURVE");
    row("Form4", form4::Command6, "Traccia le linee del II° livello");
}

void AccessibilityTest::ControlIsNamed() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, name);
    // The window is never shown: a control must have its name as soon as the window is built.
    FormWindow window(LayoutOf(form));
    QCOMPARE(AccessibleName(window.Control(control.toStdString())), name);
}

void AccessibilityTest::EveryFieldScrollBarAndButtonHasAName() {
    for (const FormLayout* layout : {&kForm1Layout, &kForm2Layout, &kForm3Layout, &kForm4Layout}) {
        FormWindow window(*layout);
        for (const ControlSpec& design : layout->controls) {
            // Goes by the layouts, not by the table of names above, so a field, scroll bar or
            // button added to a layout without a row there is still checked. Controls of other
            // kinds are passed over.
            if (design.kind == ControlKind::TextBox || design.kind == ControlKind::HScrollBar ||
                design.kind == ControlKind::CommandButton) {
                QVERIFY2(!AccessibleName(window.Control(design.name)).isEmpty(),
                         qPrintable(ToQString(layout->name) + " " + ToQString(design.name)));
            }
        }
    }
}

void AccessibilityTest::LabelsPointAtTheFieldsTheyName() {
    for (const FormLayout* layout : {&kForm2Layout, &kForm3Layout, &kForm4Layout}) {
        FormWindow window(*layout);
        for (const ControlSpec& design : layout->controls) {
            if (!design.buddy.empty()) {
                auto* label = qobject_cast<QLabel*>(window.Control(design.name));
                // The buddy must be the very widget that the window holds under that name, since
                // both sides are compared as pointers.
                QCOMPARE(label->buddy(), window.Control(design.buddy));
            }
        }
    }
    // The plain notes under the start points name nothing.
    FormWindow plot(kForm4Layout);
    QCOMPARE(qobject_cast<QLabel*>(plot.Control(form4::Label5))->buddy(), nullptr);
}

void AccessibilityTest::MessageBoxIsAnnouncedAsAnAlertWithItsText() {
    PlotWindowFixture f;
    QAccessible::setActive(true);
    // The handler is global to the process, so the one before it is kept and put back as soon as
    // the box has closed.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(NoteAlerts);
    alerts.clear();
    QMessageBox* shown = nullptr;
    QString text;
    // MsgBox does not return until the box is closed, so the look at it is queued first and runs
    // from the box's own event loop.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(shown);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown);
        QCOMPARE(face->role(), QAccessible::AlertMessage);
        // Read while the box is open and kept as a string, since the box need not outlive the
        // call. Name and description are joined so that the message may stand in either.
        text = face->text(QAccessible::Name) + "|" + face->text(QAccessible::Description);
        // Closing the box lets MsgBox return, so this comes after everything that is read from it.
        shown->accept();
    });
    f.host.Runtime().MsgBox("L'Asse Y non è un numero");
    QAccessible::installUpdateHandler(previous);
    // A failed check inside the lambda leaves only the lambda; this one ends the test itself if no
    // box was found.
    QVERIFY(shown);
    // The box is an alert that carries its message.
    QVERIFY2(text.contains("L'Asse Y non è un numero"), qPrintable(text));
    // Qt passes the alert on only while an assistive tool listens, which the platforms of the
    // tests have not got; with one, the alert names the box.
    if (QAccessible::isActive()) {
        QVERIFY(std::ranges::find(alerts, shown) != alerts.end());
    }
}

void AccessibilityTest::WindowHasAnItalianNameAndKeepsItsCaption_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Form1") << "Form1"
                           << "Titolo"
                           << "Form1";
    QTest::newRow("Form2") << "Form2"
                           << "Calibrazione dello schermo"
                           << "Form2";
    // The caption here is a single blank, so the name cannot be taken from the title bar and must
    // be given separately.
    QTest::newRow("Form3") << "Form3"
                           << "Valori dei segmenti"
                           << " ";
    QTest::newRow("Form4") << "Form4"
                           << "Grafico delle curve"
                           << "Form4";
}

void AccessibilityTest::WindowHasAnItalianNameAndKeepsItsCaption() {
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    FormWindow window(LayoutOf(form));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), name);
    // Giving the window a name for assistive tools must not alter the title that is seen.
    QCOMPARE(window.windowTitle(), caption);
}

void AccessibilityTest::TitleDocumentIsToldAsItsText() {
    FormWindow window(kForm1Layout, &kTitleDocument);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.Control(form1::OLE1));
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->text(QAccessible::Name),
             QString("PROGRAMMA:\nABBINATO AL PROGRAMMA “ORBILINEA”"));
}

void AccessibilityTest::DrawingTellsItsPassesAndTheExplorersCaption() {
    PlotWindowFixture f;
    DrawingDescriber describer(f.Surface(), f.plot);
    // Built before the drawing is queried, because the view's caption is expected further down
    // among the drawing's children.
    StepExplorerView view(f.Window(), f.plot);
    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(&f.Surface());
    QCOMPARE(drawing->role(), QAccessible::Graphic);
    QCOMPARE(drawing->text(QAccessible::Name), QString("Disegno"));
    QCOMPARE(drawing->text(QAccessible::Description), QString("Nessuna passata"));

    f.Activate();
    // This is the "t2: 2" of the description below; t1 and t3 are left alone and are told as 0.
    f.Window().TextBox(form4::Text2)->setText("2");
    f.Click(form4::Command4);
    // The last pass in the legend's words.
    QCOMPARE(drawing->text(QAccessible::Description),
             QString("2 passate. L'ultima: Passata: 2; Colori (punti, curva): verde scuro, ciano scuro; "
                     "OA: 86; BOA: 55; AB: 112; BAB: -27; BC: 75; BBC: 190; t1: 0; t2: 2; t3: 0; "
                     "Inizio AB (X; Y): 0; 0; Inizio BC (X; Y): 0; 0; Linee: primo livello; "
                     "Incr: 0,75; Esito: completa"));

    // The caption of the explorer's step, on the drawing, beside its controls.
    QAccessibleInterface* caption = drawing->child(drawing->childCount() - 1);
    QVERIFY(caption);
    QCOMPARE(caption->role(), QAccessible::StaticText);
    QCOMPARE(caption->parent(), drawing);
    // Tools walk the tree both ways, so the child's parent and its index must agree with where it
    // was found.
    QCOMPARE(drawing->indexOfChild(caption), drawing->childCount() - 1);
    QVERIFY(caption->state().invisible);
    view.Explorer().TurnOn();
    // The move leads to step 2, at 0.5°: 0.5 x pi / 180 = 0.00873 radians, told as 0,0087 with the
    // Italian decimal comma. Only the start of the text is compared, up to the coordinates of T.
    view.Explorer().MoveBy(1);
    QCOMPARE(caption->text(QAccessible::Name), view.Caption().Text());
    QVERIFY2(caption->text(QAccessible::Name)
                 .startsWith("Passo 2 di 181  ·  angolo 0,5°  ·  t = 0,0087  ·  T = ("),
             qPrintable(caption->text(QAccessible::Name)));
    QVERIFY(!caption->state().invisible);
    view.Explorer().TurnOff();
    // The interface fetched before the explorer was turned on is asked again: it outlives the
    // turning off and then has no text to tell.
    QCOMPARE(caption->text(QAccessible::Name), QString());
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::AccessibilityTest)
#include "accessibility_test.moc"
