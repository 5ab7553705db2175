// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's context menu and shortcuts: their texts and keys, where a right-click opens
// the menu, a text field keeping its own keys, the drawing on the clipboard, the legend of the
// passes, saving with the file dialog and a failed write, the printed pages, and the explorer's
// figure in each of them while it is on.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "shell/qt/adapter/qt_text.h"
#include "shell/qt/extras/pass_legend.h"
#include "shell/qt/extras/plot_extras.h"
#include "shell/qt/extras/print_drawing.h"
#include "shell/qt/extras/save_drawing.h"
#include "shell/qt/extras/step_explorer_view.h"
#include "tests/shell/qt/dialog_answerer.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

// The fill of the explorer's mark of the point T: (220, 0, 0), apart from every colour of the
// palette.
constexpr QRgb kCurveMark = qRgb(220, 0, 0);

// The extras with the explorer's action among them, as the program holds them.
struct ExtrasFixture : PlotWindowFixture {
    PlotExtras extras{Window(), plot};
    StepExplorerView explorer{Window(), plot};

    ExtrasFixture() { extras.AddAction(explorer.Action()); }

    void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, key, modifiers);
    }
    // The keys of the plot window, pressed where its focus is.
    void WindowKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        Key(Window().focusWidget() ? Window().focusWidget() : &Window(), key, modifiers);
    }
    void Type(const char* field, const QString& text) {
        QLineEdit* box = Window().TextBox(field);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QStringList Row(int row) {
        const QTableWidget& table = extras.Legend()->Table();
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c) {
            cells << table.item(row, c)->text();
        }
        return cells;
    }
};

// Pixels of the mark's red, give or take what smoothing and a PDF's colour conversion change.
int CountCurveMark(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count +=
                std::abs(c.red() - qRed(kCurveMark)) <= 12 && c.green() <= 12 && c.blue() <= 12;
        }
    }
    return count;
}

// The first page of a PDF as a picture, at that many dots per inch.
QImage PdfPage(const QString& pdf, int dots_per_inch) {
    const QString page = pdf + "-pagina";
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm",
                   {"-r", QString::number(dots_per_inch), "-png", "-singlefile", pdf, page});
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0) {
        return {};
    }
    return QImage(page + ".png");
}

// A saved drawing as a picture, whatever its format.
QImage SavedPicture(const QString& path) {
    if (path.endsWith(".pdf")) {
        // A page as large as the window on a screen of 96 dots per inch.
        return PdfPage(path, 96);
    }
    if (path.endsWith(".svg")) {
        QSvgRenderer svg(path);
        QImage image(svg.defaultSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        svg.render(&painter);
        return image;
    }
    return QImage(path);
}

bool SameImage(const QImage& a, const QImage& b) {
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class PlotExtrasTest : public QObject {
    Q_OBJECT

    // The file dialogs write Qt's settings into the home folder as they close, where QSettings
    // first found it: a home of the run's own, removed as the run ends.
    QTemporaryDir home_;

  private slots:
    void initTestCase();
    void ActionsHaveTheirTextsAndShortcutsOnThePlotWindowAlone();
    void RightClickOnTheDrawingOpensTheMenuButNotOnAControl_data();
    void RightClickOnTheDrawingOpensTheMenuButNotOnAControl();
    void ATextFieldKeepsItsKeysAndTheWindowsShortcutsStillWork();
    void MenuOpensFromTheKeyboardAtTheFocusedControl_data();
    void MenuOpensFromTheKeyboardAtTheFocusedControl();
    void CopyPutsTheWindowsPictureOnTheClipboard();
    void LegendListsEachPassWithWhatItRead();
    void LegendIsOneToolWindowOfThePlotWindow();
    void LegendShowsTheColoursThatAWrappedPassDrew();
    void LegendTellsTheStepsOutsideTheField_data();
    void LegendTellsTheStepsOutsideTheField();
    void LegendAddsARowAsEachPassEndsAndNothingWhileClosed();
    void LegendClosesWithItsKeys_data();
    void LegendClosesWithItsKeys();
    void LegendOpensClearOfTheDesignedControls();
    void SaveTargetFollowsTheExtensionElseTheFilter_data();
    void SaveTargetFollowsTheExtensionElseTheFilter();
    void SaveSuggestsCatenaPngAndWritesAtTheChosenScale();
    void AFailedSaveShowsTheWritersMessage();
    void SaveStartsAtHomeWithoutPicturesThenInTheFolderLastUsed();
    void PrintOpensThePreviewAndPagesHoldDrawingAndLegend();
    void CopyHoldsTheExplorersFigureWhileItIsOn();
    void SavedFileHoldsTheExplorersFigureWhileItIsOn_data();
    void SavedFileHoldsTheExplorersFigureWhileItIsOn();
    void PrintedPageHoldsTheExplorersFigureWhileItIsOn();
    void CopyOffersTheDrawingAsSvgBesideThePicture();
    void SaveDialogOffersAWhiteBackgroundAndTheScaleForPngAlone();
    void PrintedPageIsA4WithMarginsATitleAndWhitePaper();
    void PrintingToAFileThatCannotBeWrittenSaysSoAndLeavesIt();
    void ALargeDrawingIsPrintedAsOnePictureLikeItsVectors();
};

void PlotExtrasTest::initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
}

void PlotExtrasTest::ActionsHaveTheirTextsAndShortcutsOnThePlotWindowAlone() {
    ExtrasFixture f;
    const QList<QPair<QString, QString>> expected{{"Copia il disegno", "Ctrl+Shift+C"},
                                                  {"Salva il disegno…", "Ctrl+S"},
                                                  {"Stampa…", "Ctrl+P"},
                                                  {"Legenda delle passate", "F2"},
                                                  {"Esplora la passata", "Ctrl+E"}};
    const QList<QAction*> menu = f.extras.ContextMenu().actions();
    QCOMPARE(menu.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(menu[i]->text(), expected[i].first);
        QCOMPARE(menu[i]->shortcut(), QKeySequence(expected[i].second));
        QCOMPARE(menu[i]->shortcutContext(), Qt::WindowShortcut);
        QVERIFY(f.Window().actions().contains(menu[i]));
    }
}

void PlotExtrasTest::RightClickOnTheDrawingOpensTheMenuButNotOnAControl_data() {
    QTest::addColumn<QString>("control");  // empty: the drawing itself
    QTest::addColumn<bool>("menu");
    QTest::newRow("drawing") << QString() << true;
    QTest::newRow("frame") << form4::Frame1 << false;
    QTest::newRow("label in a frame") << form4::Label1 << false;
    QTest::newRow("button") << form4::Command5 << false;
    QTest::newRow("text field") << form4::Text1 << false;
}

void PlotExtrasTest::RightClickOnTheDrawingOpensTheMenuButNotOnAControl() {
    QFETCH(QString, control);
    QFETCH(bool, menu);
    ExtrasFixture f;
    // Below and right of every control of the window.
    QWidget* target = control.isEmpty() ? &f.Surface() : f.Window().Control(control.toStdString());
    const QPoint at = control.isEmpty() ? QPoint(560, 420) : QPoint(4, 4);
    QVERIFY(target);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QCOMPARE(f.extras.ContextMenu().isVisible(), menu);
    f.extras.ContextMenu().close();
    // The text field shows its own menu instead.
    if (auto* own = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QVERIFY(own != &f.extras.ContextMenu());
        own->close();
    }
}

void PlotExtrasTest::ATextFieldKeepsItsKeysAndTheWindowsShortcutsStillWork() {
    ExtrasFixture f;
    f.Activate();
    QLineEdit* field = f.Window().TextBox(form4::Text1);
    field->setFocus();
    f.Type(form4::Text1, "12");
    field->selectAll();
    f.Key(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("12"));
    f.Key(field, Qt::Key_End);
    f.Key(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QString("1212"));
    f.Key(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QString("12"));

    // The window's own shortcut, pressed in the field.
    QApplication::clipboard()->clear();
    f.Key(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!QApplication::clipboard()->image().isNull());
    QCOMPARE(field->text(), QString("12"));
    f.Key(field, Qt::Key_F2);
    QVERIFY(f.extras.Legend() && f.extras.Legend()->isVisible());

    // The field's editing keys stay its own, also where the window has a shortcut for them.
    QAction select_all;
    select_all.setShortcut(QKeySequence::SelectAll);
    f.Window().addAction(&select_all);
    int window_selected = 0;
    connect(&select_all, &QAction::triggered, [&] { ++window_selected; });
    f.Key(field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field->selectedText(), QString("12"));
    QCOMPARE(window_selected, 0);
}

void PlotExtrasTest::MenuOpensFromTheKeyboardAtTheFocusedControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10 in a field")
        << form4::Text1 << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("menu key in a field") << form4::Text1 << int(Qt::Key_Menu) << 0;
    QTest::newRow("menu key on a button") << form4::Command5 << int(Qt::Key_Menu) << 0;
}

void PlotExtrasTest::MenuOpensFromTheKeyboardAtTheFocusedControl() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ExtrasFixture f;
    f.Activate();
    QWidget* focused = f.Window().Control(control.toStdString());
    focused->setFocus();
    // Where the platform turns the menu key into a request for a menu too, the focused control
    // opens none of its own.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              focused->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(focused, &request);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    f.Key(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QMenu& menu = f.extras.ContextMenu();
    QVERIFY(menu.isVisible());
    QVERIFY(menu.geometry().contains(focused->mapToGlobal(focused->rect().center())));
    // The first entry, "Copia il disegno", with the arrows and Enter.
    QApplication::clipboard()->clear();
    f.Key(&menu, Qt::Key_Down);
    QCOMPARE(menu.activeAction(), menu.actions().first());
    f.Key(&menu, Qt::Key_Return);
    QVERIFY(!menu.isVisible());
    QVERIFY(!QApplication::clipboard()->image().isNull());
}

void PlotExtrasTest::CopyPutsTheWindowsPictureOnTheClipboard() {
    ExtrasFixture f;
    f.Activate();
    QApplication::clipboard()->clear();
    f.WindowKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QApplication::clipboard()->image();
    const qreal ratio = f.Surface().PictureRatio();
    QCOMPARE(copied.size(), QSize(qRound(600 * ratio), qRound(450 * ratio)));
    QVERIFY(SameImage(copied, f.Surface().Picture().copy(QRect(QPoint(0, 0), copied.size()))));
    // The first pass is on it: A at sweep angle 90 in the pass's colour.
    QCOMPARE(copied.pixel(int((310 + 49.33) * ratio), int((225 - 70.45) * ratio)), Rgb(QBColor(1)));
}

void PlotExtrasTest::LegendListsEachPassWithWhatItRead() {
    ExtrasFixture f;
    f.Activate();
    f.Type(form4::Text2, "2");
    f.Type(form4::Text3, "12,5");
    f.Type(form4::Text4, "-3");
    f.Click(form4::Command4);
    // t3 of 400 makes the pass end with a message.
    f.Type(form4::Text5, "400");
    {
        Answerer<QMessageBox> ok([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
        f.Click(form4::Command6);
        QCOMPARE(ok.answered, 1);
    }
    f.WindowKey(Qt::Key_F2);
    QVERIFY(f.extras.Legend());
    QCOMPARE(f.extras.Legend()->Table().rowCount(), 3);
    const QStringList headings{"Passata",
                               "Colori (punti, curva)",
                               "OA",
                               "BOA",
                               "AB",
                               "BAB",
                               "BC",
                               "BBC",
                               "t1",
                               "t2",
                               "t3",
                               "Inizio AB (X; Y)",
                               "Inizio BC (X; Y)",
                               "Linee",
                               "Incr",
                               "Esito"};
    // Every pass reads the untouched entry fields: the segment cells show their designed texts.
    QStringList segments;
    for (const std::string_view field : kSegmentFields) {
        segments << ToQString(DefaultText(field));
    }
    const QList<QStringList> rows{
        QStringList{"1", "blu scuro, verde scuro"} + segments +
            QStringList{"0", "0", "0", "0; 0", "0; 0", "nessuna", "0,75", "completa"},
        QStringList{"2", "verde scuro, ciano scuro"} + segments +
            QStringList{"0", "2", "0", "12,5; -3", "0; 0", "primo livello", "0,75", "completa"},
        QStringList{"3", "ciano scuro, rosso scuro"} + segments +
            QStringList{"0", "2", "400", "12,5; -3", "0; 0", "secondo livello", "0,75",
                        "interrotta da un messaggio"}};
    const QTableWidget& table = f.extras.Legend()->Table();
    for (int c = 0; c < headings.size(); ++c) {
        QCOMPARE(table.horizontalHeaderItem(c)->text(), headings[c]);
    }
    for (int r = 0; r < rows.size(); ++r) {
        QCOMPARE(f.Row(r), rows[r]);
    }
    // The swatches show the points' colour, then the curve's.
    const QImage swatch = table.item(1, 1)->icon().pixmap(table.iconSize()).toImage();
    QCOMPARE(swatch.pixel(swatch.width() / 4, swatch.height() / 2), Rgb(QBColor(2)));
    QCOMPARE(swatch.pixel(3 * swatch.width() / 4, swatch.height() / 2), Rgb(QBColor(3)));

    // Copied as text: headings, then a line for each pass, cells between tabs.
    QString text = headings.join('\t') + '\n';
    for (const QStringList& row : rows) {
        text += row.join('\t') + '\n';
    }
    QApplication::clipboard()->clear();
    QTest::mouseClick(&f.extras.Legend()->CopyButton(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), text);
    QApplication::clipboard()->clear();
    // A tool window counts as active while its owner is: the legend must be the active window
    // itself.
    f.extras.Legend()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), f.extras.Legend());
    f.Key(&f.extras.Legend()->CopyButton(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);

    // Erased, and the pass of the activation that follows.
    f.Type(form4::Text5, "0");
    f.Click(form4::Command2);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(f.Row(0)[0], QString("1"));
    QCOMPARE(f.Row(0)[1], QString("rosso scuro, magenta scuro"));
    QCOMPARE(f.Row(0)[10], QString("0"));
}

void PlotExtrasTest::LegendIsOneToolWindowOfThePlotWindow() {
    ExtrasFixture f;
    QVERIFY(!f.extras.Legend());
    f.WindowKey(Qt::Key_F2);
    LegendWindow* legend = f.extras.Legend();
    QVERIFY(legend && legend->isVisible());
    QCOMPARE(legend->windowTitle(), QString("Legenda delle passate"));
    QCOMPARE(legend->windowType(), Qt::Tool);
    QCOMPARE(legend->parentWidget(), &f.Window());
    QCOMPARE(legend->Table().rowCount(), 0);
    legend->close();
    f.WindowKey(Qt::Key_F2);
    QCOMPARE(f.extras.Legend(), legend);
    QVERIFY(legend->isVisible());
    // A pass that ends while it is open is listed.
    f.Activate();
    QCOMPARE(legend->Table().rowCount(), 1);
}

// From colour 13 the pass draws its first step in 14 (yellow, T white), then wraps and draws the
// other 180 in 1 (dark blue, T dark green): the drawing shows it in those, and so does its row.
void PlotExtrasTest::LegendShowsTheColoursThatAWrappedPassDrew() {
    ExtrasFixture f;
    f.Miocolor = 13;
    f.Activate();
    f.Click(form4::Command5);
    f.WindowKey(Qt::Key_F2);
    const QTableWidget& table = f.extras.Legend()->Table();
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(f.Row(0)[1], QString("blu scuro, verde scuro (primo passo: giallo, bianco)"));
    QCOMPARE(f.Row(1)[1], QString("verde scuro, ciano scuro"));
    const QImage swatch = table.item(0, 1)->icon().pixmap(table.iconSize()).toImage();
    QCOMPARE(swatch.pixel(swatch.width() / 4, swatch.height() / 2), Rgb(QBColor(1)));
    QCOMPARE(swatch.pixel(3 * swatch.width() / 4, swatch.height() / 2), Rgb(QBColor(2)));
    // The printed legend takes the same colours.
    const LegendRow printed = MakeLegendRows(f.plot.Summaries())[0];
    QCOMPARE(printed.points.rgb(), Rgb(QBColor(1)));
    QCOMPARE(printed.curve.rgb(), Rgb(QBColor(2)));

    // Each column as wide as its heading and its widest cell, as the view would size it; erased,
    // as wide as the rows left.
    const auto fit_contents = [&] {
        const auto& view = static_cast<const QAbstractItemView&>(table);
        for (int c = 0; c < table.columnCount(); ++c) {
            QCOMPARE(table.columnWidth(c), std::max(table.horizontalHeader()->sectionSizeHint(c),
                                                    view.sizeHintForColumn(c)));
        }
    };
    fit_contents();
    const int wrapped_width = table.columnWidth(1);
    f.Click(form4::Command2);
    QCOMPARE(table.rowCount(), 1);
    QVERIFY(table.columnWidth(1) < wrapped_width);
    fit_contents();
}

void PlotExtrasTest::LegendTellsTheStepsOutsideTheField_data() {
    QTest::addColumn<bool>("ended_early");
    QTest::addColumn<int>("outside");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("none") << false << 0 << "completa";
    QTest::newRow("one") << false << 1 << "completa, 1 passo fuori campo";
    QTest::newRow("BC 700") << false << 97 << "completa, 97 passi fuori campo";
    QTest::newRow("ended") << true << 0 << "interrotta da un messaggio";
    QTest::newRow("ended after some")
        << true << 12 << "interrotta da un messaggio, 12 passi fuori campo";
}

void PlotExtrasTest::LegendTellsTheStepsOutsideTheField() {
    QFETCH(bool, ended_early);
    QFETCH(int, outside);
    QFETCH(QString, outcome);
    PassSummary summary;
    summary.inputs.segments = DefaultSegments();
    summary.ended_early = ended_early;
    summary.steps_outside = outside;
    const QStringList cells = MakeLegendRow(summary, 1).cells;
    QCOMPARE(cells.last(), outcome);
    QCOMPARE(LegendText({summary}).split('\n').value(1).split('\t').last(), outcome);
}

// Each pass that ends adds its row and leaves the rows before as they were; closed, the legend
// follows nothing, and opened again it lists every pass.
void PlotExtrasTest::LegendAddsARowAsEachPassEndsAndNothingWhileClosed() {
    ExtrasFixture f;
    f.Activate();
    f.WindowKey(Qt::Key_F2);
    LegendWindow* legend = f.extras.Legend();
    const QTableWidget& table = legend->Table();
    QCOMPARE(table.rowCount(), 1);
    int inserted = 0;
    int removed = 0;
    QObject::connect(
        table.model(), &QAbstractItemModel::rowsInserted,
        [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    QObject::connect(table.model(), &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { removed += last - first + 1; });
    const QTableWidgetItem* first_row = table.item(0, 1);
    f.Click(form4::Command5);
    f.Click(form4::Command4);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(inserted, 2);
    QCOMPARE(removed, 0);
    QCOMPARE(table.item(0, 1), first_row);
    QCOMPARE(f.Row(2)[0], QString("3"));
    QCOMPARE(f.Row(2)[13], QString("primo livello"));

    legend->close();
    QVERIFY(!legend->isVisible());
    f.Click(form4::Command5);
    f.Click(form4::Command2);  // erased, and the pass of the activation that follows
    f.Click(form4::Command5);
    QCOMPARE(inserted, 2);
    QCOMPARE(removed, 0);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.item(0, 1), first_row);

    f.WindowKey(Qt::Key_F2);
    QVERIFY(legend->isVisible());
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(f.Row(0)[0], QString("1"));
    QCOMPARE(f.Row(0)[1], QString("magenta scuro, giallo scuro"));
    QCOMPARE(f.Row(1)[1], QString("giallo scuro, grigio chiaro"));
    // Following the drawing again.
    f.Click(form4::Command5);
    QCOMPARE(table.rowCount(), 3);
    f.Click(form4::Command2);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(f.Row(0)[1], QString("grigio, blu"));
}

void PlotExtrasTest::LegendClosesWithItsKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void PlotExtrasTest::LegendClosesWithItsKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ExtrasFixture f;
    f.Activate();
    f.WindowKey(Qt::Key_F2);
    LegendWindow* legend = f.extras.Legend();
    legend->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), legend);
    f.Key(&legend->CopyButton(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!legend->isVisible());
    // The keys close the legend alone.
    QVERIFY(f.Window().isVisible());
    QCOMPARE(f.plot.Summaries().size(), std::size_t(1));
}

// On a plot window that fills the screen, as it is designed to, the legend opens over the
// drawing, under every designed control and inside the window.
void PlotExtrasTest::LegendOpensClearOfTheDesignedControls() {
    ExtrasFixture f;
    const QRect screen = f.Window().screen()->availableGeometry();
    if (screen.height() < 600) {
        QSKIP("the offscreen screen at this scale leaves no room under the controls");
    }
    f.Window().setGeometry(screen);
    QTRY_COMPARE(f.Window().geometry(), screen);
    f.Activate();
    f.WindowKey(Qt::Key_F2);
    LegendWindow* legend = f.extras.Legend();
    // The offscreen platform's frames are notional: the client area is on the screen, the
    // frame clear of the controls.
    const QRect placed = legend->frameGeometry();
    QVERIFY(screen.contains(legend->geometry()));
    for (const ControlSpec& design : kForm4Layout.controls) {
        const QWidget* control = f.Window().Control(design.name);
        const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(!placed.intersects(at), design.name.data());
    }
    // A usable size, not squeezed to nothing.
    QVERIFY(placed.height() >= legend->sizeHint().height() / 2);
    QVERIFY(placed.width() >= legend->sizeHint().width() / 2);
}

void PlotExtrasTest::SaveTargetFollowsTheExtensionElseTheFilter_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");
    const int png = int(DrawingFormat::Png), svg = int(DrawingFormat::Svg),
              pdf = int(DrawingFormat::Pdf);
    QTest::newRow("png by both") << "/a/catena.png" << png << "/a/catena.png" << png;
    QTest::newRow("extension wins") << "/a/x.svg" << png << "/a/x.svg" << svg;
    QTest::newRow("any case") << "/a/x.PDF" << svg << "/a/x.PDF" << pdf;
    QTest::newRow("no extension") << "/a/x" << pdf << "/a/x.pdf" << pdf;
    QTest::newRow("another extension") << "/a/x.jpg" << svg << "/a/x.jpg.svg" << svg;
    QTest::newRow("dot in the folder") << "/a.png/x" << svg << "/a.png/x.svg" << svg;
}

void PlotExtrasTest::SaveTargetFollowsTheExtensionElseTheFilter() {
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, path);
    QFETCH(int, format);
    const SaveTarget target = ChooseSaveTarget(name, DrawingFilters()[filter]);
    QCOMPARE(target.path, path);
    QCOMPARE(int(target.format), format);
}

void PlotExtrasTest::SaveSuggestsCatenaPngAndWritesAtTheChosenScale() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(pictures.startsWith(home_.path()));
    QVERIFY(QDir().mkpath(pictures));

    ExtrasFixture f;
    f.Activate();
    const QString target = QDir(pictures).filePath("dal-filtro");
    QString suggested;
    Answerer<QFileDialog> save([&](QFileDialog& dialog) {
        suggested = dialog.selectedFiles().value(0);
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog.nameFilters(),
                 QStringList({"Immagine PNG (*.png)", "Disegno vettoriale SVG (*.svg)",
                              "Documento PDF (*.pdf)"}));
        auto* scales = dialog.findChild<QComboBox*>(kPngScaleChooser);
        QVERIFY(scales);
        QCOMPARE(scales->count(), 3);
        scales->setCurrentIndex(scales->findData(4));
        TypeName(dialog, target);  // as its Save button does
    });
    f.WindowKey(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(save.answered, 1);
    QCOMPARE(suggested, QDir(pictures).filePath("catena.png"));
    const QImage written(target + ".png");
    QCOMPARE(written.size(), QSize(2400, 1800));
    QVERIFY(SameImage(written, DrawingImage(f.View(), 4)));
}

void PlotExtrasTest::AFailedSaveShowsTheWritersMessage() {
    ExtrasFixture f;
    f.Activate();
    QTemporaryDir folder;
    const QString path = folder.filePath("non-esiste/catena.svg");
    const auto expected = SaveSvg(f.View(), path);
    QVERIFY(expected && expected->contains(path));

    Answerer<QFileDialog> save([&](QFileDialog& dialog) { TypeName(dialog, path); });
    QString title, text;
    Answerer<QMessageBox> ok([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    f.WindowKey(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ok.answered, 1);
    QCOMPARE(title, QString("Catena"));
    QCOMPARE(text, *expected);
    QVERIFY(!QFileInfo::exists(folder.filePath("non-esiste")));
}

void PlotExtrasTest::SaveStartsAtHomeWithoutPicturesThenInTheFolderLastUsed() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(!QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)));
    const QString chosen = home.filePath("disegni");
    QVERIFY(QDir().mkpath(chosen));

    ExtrasFixture f;
    f.Activate();
    QStringList started;
    const auto save_in = [&](const QString& folder) {
        Answerer<QFileDialog> save([&](QFileDialog& dialog) {
            started << dialog.directory().absolutePath();
            TypeName(dialog, QDir(folder).filePath("catena.svg"));
        });
        f.WindowKey(Qt::Key_S, Qt::ControlModifier);
    };
    save_in(chosen);
    save_in(home.path());
    QCOMPARE(started, QStringList({home.path(), chosen}));
    QVERIFY(QFileInfo::exists(QDir(chosen).filePath("catena.svg")));
}

void PlotExtrasTest::PrintOpensThePreviewAndPagesHoldDrawingAndLegend() {
    ExtrasFixture f;
    f.Activate();
    f.Click(form4::Command5);
    QString title;
    Answerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog& dialog) {
        title = dialog.windowTitle();
        dialog.reject();
    });
    f.WindowKey(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(preview.answered, 1);
    QCOMPARE(title, QString("Stampa il disegno"));

    // The same pages into a PDF, read back as a picture: the passes' colours above, the
    // legend's swatches in the lower part of the page.
    QTemporaryDir folder;
    const QString pdf = folder.filePath("pagine.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(150);
        writer.setPageOrientation(QPageLayout::Landscape);
        PaintDrawingPages(writer, f.View(), f.plot.Summaries());
    }
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "50", "-png", pdf, folder.filePath("pagina")});
    QVERIFY(pdftoppm.waitForFinished(30000));
    const QImage page(folder.filePath("pagina-1.png"));
    QVERIFY(!page.isNull());
    QVERIFY(!QFileInfo::exists(folder.filePath("pagina-2.png")));
    const auto rows_with = [&](QRgb colour) {
        QList<int> rows;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (page.pixel(x, y) == colour) {
                    rows << y;
                    break;
                }
            }
        }
        return rows;
    };
    // Pass 2 draws in colour 2, its curve in 3; the legend is under the drawing.
    const QList<int> teal = rows_with(Rgb(QBColor(3)));
    QVERIFY(!teal.isEmpty());
    QVERIFY(teal.first() < page.height() / 2);
    QVERIFY(teal.last() > 3 * page.height() / 4);
}

void PlotExtrasTest::CopyHoldsTheExplorersFigureWhileItIsOn() {
    ExtrasFixture f;
    f.Activate();
    f.WindowKey(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(f.explorer.Explorer().On());
    f.explorer.Explorer().MoveBy(59);
    QApplication::clipboard()->clear();
    f.WindowKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QApplication::clipboard()->image();
    // The picture with the figure over it is what the export at the window's pixels draws.
    const int ratio = qRound(f.Surface().PictureRatio());
    QVERIFY(SameImage(copied, DrawingImage(f.View(), ratio)));
    // T of step 60 at the centre of its mark.
    const ModelPoint& T = f.plot.LastPass().steps[59].points.T;
    QCOMPARE(copied.pixel(int((f.plot.CX + T.x) * ratio), int((f.plot.CY - T.y) * ratio)),
             kCurveMark);

    f.WindowKey(Qt::Key_Escape);
    f.WindowKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(CountCurveMark(QApplication::clipboard()->image()), 0);
}

void PlotExtrasTest::SavedFileHoldsTheExplorersFigureWhileItIsOn_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "passo.png";
    QTest::newRow("SVG") << "passo.svg";
    QTest::newRow("PDF") << "passo.pdf";
}

void PlotExtrasTest::SavedFileHoldsTheExplorersFigureWhileItIsOn() {
    QFETCH(QString, name);
    ExtrasFixture f;
    f.Activate();
    QTemporaryDir folder;
    const auto saved = [&](const QString& file) {
        const QString path = folder.filePath(file);
        Answerer<QFileDialog> save([&](QFileDialog& dialog) { TypeName(dialog, path); });
        f.WindowKey(Qt::Key_S, Qt::ControlModifier);
        return SavedPicture(path);
    };
    const QImage drawing = saved("disegno-" + name);
    QVERIFY(!drawing.isNull());
    QCOMPARE(CountCurveMark(drawing), 0);

    f.WindowKey(Qt::Key_E, Qt::ControlModifier);
    f.explorer.Explorer().MoveBy(59);
    const QImage explored = saved(name);
    QCOMPARE(explored.size(), drawing.size());
    // The mark of T: a disc of radius 5 pixels of the window.
    QVERIFY2(CountCurveMark(explored) >= 10, qPrintable(QString::number(CountCurveMark(explored))));
    if (name.endsWith(".svg")) {
        QFile svg(folder.filePath(name));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(svg.readAll()).contains("Passo 60 di 181"));
    }
}

void PlotExtrasTest::PrintedPageHoldsTheExplorersFigureWhileItIsOn() {
    ExtrasFixture f;
    f.Activate();
    QTemporaryDir folder;
    // What the preview paints, painted once more onto a PDF printer.
    const auto printed = [&](const QString& file) {
        const QString pdf = folder.filePath(file);
        Answerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog& dialog) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageOrientation(QPageLayout::Landscape);
            emit dialog.paintRequested(&printer);
            dialog.reject();
        });
        f.WindowKey(Qt::Key_P, Qt::ControlModifier);
        return PdfPage(pdf, 50);
    };
    const QImage drawing = printed("disegno.pdf");
    QVERIFY(!drawing.isNull());
    QCOMPARE(CountCurveMark(drawing), 0);

    f.WindowKey(Qt::Key_E, Qt::ControlModifier);
    f.explorer.Explorer().MoveBy(59);
    const QImage explored = printed("passo.pdf");
    const int marks = CountCurveMark(explored);
    QVERIFY2(marks >= 10, qPrintable(QString::number(marks)));
    // In the drawing, above the legend.
    for (int y = explored.height() / 2; y < explored.height(); ++y) {
        QCOMPARE(CountCurveMark(explored.copy(0, y, explored.width(), 1)), 0);
    }
}

void PlotExtrasTest::CopyOffersTheDrawingAsSvgBesideThePicture() {
    ExtrasFixture f;
    f.Activate();
    QApplication::clipboard()->clear();
    f.WindowKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY2(data->formats().contains("image/svg+xml"), qPrintable(data->formats().join(' ')));
    QVERIFY(data->hasImage());
    // The shared writer's document of the same drawing.
    QCOMPARE(data->data("image/svg+xml"), SvgOf(f.View()));
    QVERIFY(data->data("image/svg+xml").startsWith("<?xml"));
}

void PlotExtrasTest::SaveDialogOffersAWhiteBackgroundAndTheScaleForPngAlone() {
    ExtrasFixture f;
    f.Activate();
    QPalette grey = f.Surface().palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    f.Surface().setPalette(grey);
    QTemporaryDir folder;
    const QString path = folder.filePath("bianco.png");
    bool png_scale = false, svg_scale = true, pdf_scale = true;
    Answerer<QFileDialog> save([&](QFileDialog& dialog) {
        auto* scales = dialog.findChild<QComboBox*>(kPngScaleChooser);
        auto* white = dialog.findChild<QCheckBox*>(kWhiteBackgroundBox);
        QVERIFY(scales && white);
        QCOMPARE(white->text(), QString("Sfondo bianco"));
        png_scale = scales->isEnabled();
        dialog.selectNameFilter(DrawingFilters()[1]);
        emit dialog.filterSelected(DrawingFilters()[1]);
        svg_scale = scales->isEnabled();
        dialog.selectNameFilter(DrawingFilters()[2]);
        emit dialog.filterSelected(DrawingFilters()[2]);
        pdf_scale = scales->isEnabled();
        dialog.selectNameFilter(DrawingFilters()[0]);
        emit dialog.filterSelected(DrawingFilters()[0]);
        white->setChecked(true);
        TypeName(dialog, path);
    });
    f.WindowKey(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(save.answered, 1);
    QVERIFY(png_scale);
    QVERIFY(!svg_scale);
    QVERIFY(!pdf_scale);
    const QImage written(path);
    QVERIFY(!written.isNull());
    QCOMPARE(written.pixel(5, 5), qRgb(255, 255, 255));
    QCOMPARE(CountOf(written, qRgb(192, 192, 192)), 0);
    // Unchecked, the window's background.
    DrawingView view = f.View();
    QCOMPARE(DrawingImage(view, 1).pixel(5, 5), qRgb(192, 192, 192));
}

void PlotExtrasTest::PrintedPageIsA4WithMarginsATitleAndWhitePaper() {
    ExtrasFixture f;
    f.Activate();
    QPalette grey = f.Surface().palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    f.Surface().setPalette(grey);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("pagina.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        SetUpPrintedPage(writer, f.View());
        QVERIFY(PaintDrawingPages(writer, f.View(), f.plot.Summaries(), "Lezione di prova"));
    }
    // 50 dots to the inch: A4 across, 297 x 210 mm, is 585 x 413 pixels; 10 mm are 19.7.
    const QImage page = PdfPage(pdf, 50);
    QVERIFY(!page.isNull());
    QCOMPARE(page.width(), 585);
    QVERIFY(std::abs(page.height() - 413) <= 1);
    QRect inked;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(inked.left() >= 19 && inked.top() >= 19 && inked.right() <= page.width() - 20 &&
                 inked.bottom() <= page.height() - 20,
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(inked.x())
                            .arg(inked.y())
                            .arg(inked.width())
                            .arg(inked.height())));
    // White paper: the window's grey at most where smoothing greys a black edge, where a grey
    // drawing would fill some 100,000 pixels; the drawing's colours are there.
    QVERIFY(CountOf(page, qRgb(192, 192, 192)) < 100);
    QVERIFY(CountOf(page, Rgb(QBColor(1))) > 0);
    // The title line: the title and today's date, in Italian.
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    const QString first = words.section('\n', 0, 0);
    QVERIFY2(first.contains("Lezione di prova"), qPrintable(first));
    QVERIFY2(
        first.contains(QLocale(QLocale::Italian).toString(QDate::currentDate(), "d MMMM yyyy")),
        qPrintable(first));
    QVERIFY(words.contains("Passata"));
    // A drawing taller than wide is printed upright.
    DrawingView tall = f.View();
    tall.size = QSize(300, 600);
    QPdfWriter upright(folder.filePath("alta.pdf"));
    SetUpPrintedPage(upright, tall);
    QCOMPARE(upright.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(upright.pageLayout().pageSize().id(), QPageSize::A4);
}

void PlotExtrasTest::PrintingToAFileThatCannotBeWrittenSaysSoAndLeavesIt() {
    ExtrasFixture f;
    f.Activate();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("stampa.pdf");
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the pages printed before");
    old.close();
    QVERIFY(QFile::setPermissions(pdf, QFileDevice::ReadOwner));
    QString said;
    Answerer<QMessageBox> ok([&](QMessageBox& box) {
        said = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    Answerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog& dialog) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        emit dialog.paintRequested(&printer);
        dialog.reject();
    });
    f.WindowKey(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(preview.answered, 1);
    QCOMPARE(ok.answered, 1);
    QVERIFY2(said.contains(QDir::toNativeSeparators(pdf)), qPrintable(said));
    QVERIFY2(said.contains("sola lettura"), qPrintable(said));
    QFile::setPermissions(pdf, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile kept(pdf);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the pages printed before"));
}

void PlotExtrasTest::ALargeDrawingIsPrintedAsOnePictureLikeItsVectors() {
    ExtrasFixture f;
    f.Activate();
    f.Click(form4::Command5);
    f.WindowKey(Qt::Key_E, Qt::ControlModifier);
    f.explorer.Explorer().MoveBy(59);
    // The last pass drawn again and again: more passes, the same picture.
    const auto with_passes = [&](std::size_t passes) {
        DrawingView view = f.View();
        while (view.entries.size() < passes + 1) {
            view.entries.push_back(view.entries.back());
        }
        return view;
    };
    QTemporaryDir folder;
    const auto print = [&](const QString& file, const DrawingView& view, PrintedDrawing how) {
        const QString pdf = folder.filePath(file);
        QPdfWriter writer(pdf);
        // A printer's high resolution: the picture is made at 300 dots per inch all the same.
        writer.setResolution(1200);
        SetUpPrintedPage(writer, view);
        return PaintDrawingPages(writer, view, f.plot.Summaries(), kPrintedTitle, {}, how) ? pdf
                                                                                           : "";
    };
    const auto images = [](const QString& pdf) {
        QProcess list;
        list.start("pdfimages", {"-list", pdf});
        list.waitForFinished(30000);
        // Two lines of headings, then one an image: its page, number, type, width, height.
        QStringList found = QString::fromUtf8(list.readAllStandardOutput()).split('\n');
        found = found.mid(2);
        found.removeAll("");
        for (QString& line : found) {
            line = line.simplified().section(' ', 3, 4);
        }
        return found;
    };
    const DrawingView large = with_passes(kLargestVectorPrint + 1);
    const DrawingView larger = with_passes(2 * kLargestVectorPrint);
    const QString by_size = print("grande.pdf", large, PrintedDrawing::BySize);
    const QString picture = print("immagine.pdf", larger, PrintedDrawing::Picture);
    const QString vectors = print("vettori.pdf", large, PrintedDrawing::Vectors);
    const QString more_vectors = print("piu-vettori.pdf", larger, PrintedDrawing::Vectors);
    const QString small =
        print("piccolo.pdf", with_passes(kLargestVectorPrint), PrintedDrawing::BySize);
    QVERIFY(!by_size.isEmpty() && !picture.isEmpty() && !vectors.isEmpty() &&
            !more_vectors.isEmpty() && !small.isEmpty());

    // Above the limit, one picture of the drawing at 300 dots per inch, its size the page's and
    // not the passes': twice the passes, the same picture and a file of the same size, where
    // vectors grow with the passes. At the limit, vectors.
    const QStringList shown = images(by_size);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(images(picture), shown);
    QVERIFY(images(small).isEmpty());
    // At most 277 mm across, 3272 dots; 1200 dots per inch would make about 10,000.
    const int width = shown.first().section(' ', 0, 0).toInt();
    QVERIFY2(width > 2000 && width <= 3272, qPrintable(shown.first()));
    // The picture's own stream, not the whole file, whose other objects (the date, the fonts
    // found) may differ between runs.
    const auto stream_size = [](const QString& pdf) {
        QProcess list;
        list.start("pdfimages", {"-list", pdf});
        list.waitForFinished(30000);
        const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n');
        return lines.size() > 2 ? lines[2].simplified().section(' ', 14, 14) : QString();
    };
    QVERIFY(!stream_size(by_size).isEmpty());
    QCOMPARE(stream_size(picture), stream_size(by_size));
    QVERIFY(QFileInfo(more_vectors).size() > QFileInfo(vectors).size() * 3 / 2);

    // The same page as its vectors, title, legend and explorer's figure included: every inked
    // pixel of one has an inked pixel of the other within two pixels.
    const QImage as_picture = PdfPage(by_size, 100);
    const QImage as_vectors = PdfPage(vectors, 100);
    QVERIFY(!as_picture.isNull());
    QCOMPARE(as_picture.size(), as_vectors.size());
    QVERIFY(CountOf(as_picture, Rgb(QBColor(3))) > 100);
    QVERIFY(CountCurveMark(as_picture) >= 10);
    const auto strays = [](const QImage& one, const QImage& other) {
        const auto inked = [](const QImage& image, int x, int y) {
            return qGray(image.pixel(x, y)) < 224;
        };
        int count = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                if (!inked(one, x, y)) {
                    continue;
                }
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy) {
                    for (int dx = -2; dx <= 2 && !near; ++dx) {
                        const QPoint at(x + dx, y + dy);
                        near = one.rect().contains(at) && inked(other, at.x(), at.y());
                    }
                }
                count += !near;
            }
        }
        return count;
    };
    QCOMPARE(strays(as_picture, as_vectors), 0);
    QCOMPARE(strays(as_vectors, as_picture), 0);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::PlotExtrasTest)
#include "plot_extras_test.moc"
