// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons in the program on the offscreen platform: saved and opened, at start-up or over a
// drawing, the plot window shows the same pixels, fields and legend, the other windows hold the
// lesson's values, and a bad file changes nothing; the context menu's entries and dialogs.
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <string>

#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "shell/program/plot_actions.h"
#include "shell/qt/extras/lesson_dialogs.h"
#include "tests/shell/qt/dialog_answerer.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/program_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

// Runs the whole program through its windows: it draws passes, saves them as a lesson, and opens
// the lesson in a new program, over another drawing or through the file dialogs. HeldBy takes a
// snapshot of what a lesson must bring back, and CompareHeld sets two snapshots side by side, so a
// test takes one before saving and one after opening. Each test gets a new program from init, but
// the folder for the files belongs to the test object and is shared by all tests. File names must
// therefore not clash, and "manca.catena" must stay unwritten, as two tests count on its absence.
void Click(Program& program, FormId form, const char* button) {
    QTest::mouseClick(program.Window(form).Button(button), Qt::LeftButton);
}

// What the program's windows hold that a lesson gives them.
struct Held {
    // The drawing's content is judged by this picture; of its entries and summaries, only the
    // numbers are kept below.
    QImage picture;
    double Incr = 0;
    QStringList segment_texts;
    std::int16_t Miocolor = 0;
    QStringList plot_texts;
    std::size_t entries = 0;
    std::size_t summaries = 0;
    // Compares all members exactly. The tests use it through != to make sure that the state really
    // changed before a lesson is opened over it.
    friend bool operator==(const Held&, const Held&) = default;
};

Held HeldBy(Program& program) {
    // The copy has pixels of its own, so the snapshot outlives both later drawing and the program
    // itself. The initialisers must follow the order in which Held declares its members.
    Held held{.picture = program.Window(FormId::Form4).Surface().Picture().copy(),
              .Incr = program.Form2().Incr,
              .segment_texts = {},
              .Miocolor = program.Form3().Miocolor,
              .plot_texts = {},
              .entries = program.Form4().Drawing().Entries().size(),
              .summaries = program.Form4().Summaries().size()};
    for (const std::string_view field : kSegmentFields) {
        // Takes the text in the box, not the value the form has read from it, so a text typed but
        // not yet accepted counts too.
        held.segment_texts << program.Window(FormId::Form3).TextBox(field)->text();
    }
    for (const std::string_view field : kPlotFields) {
        held.plot_texts << program.Window(FormId::Form4).TextBox(field)->text();
    }
    return held;
}

// Member by member, so that a failure names what differs.
void CompareHeld(const Held& actual, const Held& expected) {
    // A failed QCOMPARE returns from this helper and not from its caller: the test is marked as
    // failed but goes on. For doubles it allows a tiny relative difference, which Held's own ==
    // does not.
    QCOMPARE(actual.Incr, expected.Incr);
    QCOMPARE(actual.segment_texts, expected.segment_texts);
    QCOMPARE(actual.Miocolor, expected.Miocolor);
    QCOMPARE(actual.plot_texts, expected.plot_texts);
    QCOMPARE(actual.entries, expected.entries);
    QCOMPARE(actual.summaries, expected.summaries);
    // Sizes come first, so that a picture of another size is reported with its numbers; the check
    // of the pixels says no more than that they differ.
    QCOMPARE(actual.picture.size(), expected.picture.size());
    QVERIFY(actual.picture == expected.picture);
}

}  // namespace

// QObject must be the first base for moc. The fixture is a private base, and its program_ is the
// program that the tests drive.
class LessonTest : public QObject, ProgramFixture {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void SavedAndOpenedAtStartShowsTheSamePixelsFieldsAndLegend();
    void OpenedOverADrawingTakesItsPlaceWithoutAPassOfItsOwn();
    void ABadLessonChangesNothing();
    void ABadLessonAtStartIsSaidAndTheTitleCardComes();
    void TheContextMenuSavesAndOpensThroughFileDialogs();
    void PrintedPagesAreTitledWithTheLessonsName();

  private:
    // The plot with three passes of its own: first-level lines, t2 typed, and one that a
    // message ends, answered.
    FormWindow& ShowPlotWithPasses();
    std::string PathOf(const char* name) const { return folder_.filePath(name).toStdString(); }

    // Lives as long as the test object and removes itself with its files at the end of the run;
    // what one test writes is still there for the next.
    QTemporaryDir folder_;
};

void LessonTest::init() {
    NewProgram();
}

// Runs after each test, failed ones too, so that no window of the old program is open when the
// next begins.
void LessonTest::cleanup() {
    program_.reset();
}

// The passes differ on purpose: a lesson must keep a typed value, lines drawn by another button
// and a pass cut short. It also leaves the entry window with a text that its values do not match.
FormWindow& LessonTest::ShowPlotWithPasses() {
    FormWindow& plot = ShowPlot();
    plot.TextBox(form4::Text2)->setText("3");
    Click(*program_, FormId::Form4, form4::Command4);
    plot.TextBox(form4::Text5)->setText("-400");
    {
        // Must exist before the click, because the message box is modal and the click returns
        // after the box is answered. The block ends its life, so it cannot answer a later box
        // unnoticed.
        Answerer<QMessageBox> ok([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
        Click(*program_, FormId::Form4, form4::Command5);
        // QCOMPARE contains a bare return, which does not compile in a function that returns a
        // reference; the lambda gives it a void function to return from.
        [&] { QCOMPARE(ok.answered, 1); }();
    }
    [&] { QCOMPARE(program_->Form4().Summaries().size(), 3u); }();
    // The passes after these end without a message.
    plot.TextBox(form4::Text5)->setText("0");
    // A text typed into the entry window since its last "AVANTI", which its values do not hold.
    program_->Window(FormId::Form3).TextBox(form3::Text1)->setText("90,5");
    return plot;
}

void LessonTest::SavedAndOpenedAtStartShowsTheSamePixelsFieldsAndLegend() {
    ShowPlotWithPasses();
    const Held saved = HeldBy(*program_);
    const std::string path = PathOf("tre passate.catena");
    // SaveLesson and OpenLesson return nothing on success and the message to show on failure.
    QCOMPARE(program_->SaveLesson(path), std::nullopt);

    // The first program is gone from here on, so whatever the second one shows can come from the
    // file alone.
    NewProgram();
    program_->StartWithLesson(path);
    // The drawing is made while events run, so the number of summaries is polled until it arrives
    // or the time is up.
    QTRY_COMPARE(program_->Form4().Summaries().size(), saved.summaries);
    LetEverythingSettle();
    // No message of the pass that one cut short: the redraw answers it at once.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(program_->Window(FormId::Form4).isVisible());
    // Starting with a lesson passes over the title card: its window is not even created.
    QVERIFY(!program_->Exists(FormId::Form1));
    CompareHeld(HeldBy(*program_), saved);
    // Guards the comparison above: two blank pictures would be equal too, so the saved one must
    // hold more than 100 pixels of a colour used for drawing.
    QVERIFY(CountOf(saved.picture, Rgb(QBColor(2))) > 100);

    program_->Form4Extras().ShowLegend();
    QCOMPARE(program_->Form4Extras().Legend()->Table().rowCount(), 3);

    // "RIPRENDI i dati" shows the lesson's segments, and "AVANTI" draws a pass with them on
    // the lesson's drawing.
    Click(*program_, FormId::Form4, form4::Command1);
    FormWindow& entry = program_->Window(FormId::Form3);
    QTRY_VERIFY(entry.isVisible());
    LetEverythingSettle();
    QCOMPARE(entry.TextBox(form3::Text1)->text(), QString("90,5"));
    // The box shows "90,5" but the form still holds 86, since a typed text becomes a value when
    // "AVANTI" is clicked. The lesson must keep both.
    QCOMPARE(program_->Form3().segments.OA.AsNumber(), 86.0);
    Click(*program_, FormId::Form3, form3::Command2);
    QTRY_COMPARE(program_->Form4().Summaries().size(), saved.summaries + 1);
    // The new pass was drawn with the typed text, its decimal comma read as 90.5.
    QCOMPARE(program_->Form4().Summaries().back().inputs.segments.OA.AsNumber(), 90.5);
}

void LessonTest::OpenedOverADrawingTakesItsPlaceWithoutAPassOfItsOwn() {
    ShowPlotWithPasses();
    const Held saved = HeldBy(*program_);
    const std::string path = PathOf("lezione.catena");
    QCOMPARE(program_->SaveLesson(path), std::nullopt);

    FormWindow& plot = program_->Window(FormId::Form4);
    // From here to Incr, the text boxes, the drawing and the calibration are each changed, so that
    // opening the lesson has something to put back in all three.
    plot.TextBox(form4::Text1)->setText("7");
    Click(*program_, FormId::Form4, form4::Command2);
    Click(*program_, FormId::Form4, form4::Command6);
    program_->Form2().Incr = 0.93;
    QVERIFY(HeldBy(*program_) != saved);

    QCOMPARE(program_->OpenLesson(path), std::nullopt);
    // Compared at once and again after the events have run: a pass left waiting by the opening
    // would show up in the second comparison as one more summary.
    CompareHeld(HeldBy(*program_), saved);
    LetEverythingSettle();
    CompareHeld(HeldBy(*program_), saved);
}

void LessonTest::PrintedPagesAreTitledWithTheLessonsName() {
    ShowPlotWithPasses();
    QCOMPARE(program_->Form4Extras().PrintedTitle(), QString("Catena"));
    QCOMPARE(program_->SaveLesson(PathOf("Parabole di lunedì.catena")), std::nullopt);
    QCOMPARE(program_->Form4Extras().PrintedTitle(), QString("Parabole di lunedì"));
    // Saving under another name changes the title, so the next check proves that opening sets it;
    // without this step it would pass even if opening left the title alone.
    QCOMPARE(program_->SaveLesson(PathOf("copia.catena")), std::nullopt);
    QCOMPARE(program_->OpenLesson(PathOf("Parabole di lunedì.catena")), std::nullopt);
    QCOMPARE(program_->Form4Extras().PrintedTitle(), QString("Parabole di lunedì"));
    // A lesson refused leaves the title as it was.
    QVERIFY(program_->OpenLesson(PathOf("manca.catena")).has_value());
    QCOMPARE(program_->Form4Extras().PrintedTitle(), QString("Parabole di lunedì"));
}

void LessonTest::ABadLessonChangesNothing() {
    ShowPlotWithPasses();
    const std::string good = PathOf("buona.catena");
    QCOMPARE(program_->SaveLesson(good), std::nullopt);
    std::ifstream in(good);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Moves the program away from the saved lesson, so that a bad file applied even in part would
    // show as a difference from the snapshot below.
    program_->Window(FormId::Form4).TextBox(form4::Text3)->setText("12");
    Click(*program_, FormId::Form4, form4::Command5);
    const Held before = HeldBy(*program_);

    const std::string refused_text = "\"Text1\": \"90,5\"";
    // Without this check, a changed file format would make find return npos and replace throw
    // out_of_range.
    QVERIFY(text.find(refused_text) != std::string::npos);
    const std::string refused =
        std::string(text).replace(text.find(refused_text), refused_text.size(), "\"Text1\": \"x\"");
    // The files fail at different stages: not JSON at all, JSON cut off by 40 bytes, a newer
    // version, and a well-formed lesson with one text that is no number. The last shows that
    // values are checked before anything is applied.
    const struct {
        const char* name;
        std::string content;
        const char* reason;
    } cases[] = {
        {"testo.catena", "Lezione del lunedì", "non è un testo JSON valido (errore al byte 1)"},
        {"troncata.catena", text.substr(0, text.size() - 40),
         "il file finisce prima della fine della lezione"},
        {"nuova.catena",
         std::string(text).replace(text.find("\"version\": 1"), 12, "\"version\": 2"),
         "è una lezione della versione 2, più recente della 1 che questo programma sa aprire"},
        {"rifiutata.catena", refused, "il testo di OA nella finestra dei segmenti non è un numero"},
    };
    for (const auto& c : cases) {
        const std::string path = PathOf(c.name);
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the lesson is opened.
        std::ofstream(path) << c.content;
        const auto message = program_->OpenLesson(path);
        QVERIFY(message);
        QCOMPARE(QString::fromStdString(*message),
                 QString("Impossibile aprire la lezione «%1»: %2.").arg(path.c_str(), c.reason));
        // Compared after each file with the same snapshot, so changes cannot add up over the cases
        // either.
        CompareHeld(HeldBy(*program_), before);
    }
    // A folder exists but cannot be read as a lesson; some message is required, whatever its
    // words.
    QVERIFY(program_->OpenLesson(folder_.path().toStdString()));
    CompareHeld(HeldBy(*program_), before);
}

void LessonTest::ABadLessonAtStartIsSaidAndTheTitleCardComes() {
    const std::string path = PathOf("manca.catena");
    QString said;
    // Set up before the start, which waits in the message box. The text is copied before the
    // click, while the box is still open.
    Answerer<QMessageBox> ok([&](QMessageBox& box) {
        said = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    program_->StartWithLesson(path);
    QCOMPARE(ok.answered, 1);
    QCOMPARE(said,
             QString("Impossibile aprire la lezione «%1»: il file non esiste.").arg(path.c_str()));
    QTRY_VERIFY(program_->Window(FormId::Form1).isVisible());
    QVERIFY(!program_->Exists(FormId::Form4));
}

void LessonTest::TheContextMenuSavesAndOpensThroughFileDialogs() {
    ShowPlotWithPasses();
    const Held saved = HeldBy(*program_);
    QAction* save = nullptr;
    QAction* open = nullptr;
    for (QAction* action : program_->Form4Extras().ContextMenu().actions()) {
        if (action->text() == QString::fromUtf8(kSaveLesson.text)) {
            save = action;
        }
        if (action->text() == QString::fromUtf8(kOpenLesson.text)) {
            open = action;
        }
    }
    // Both entries must be found before the lines below use the pointers.
    QVERIFY(save && open);
    QCOMPARE(save->text(), QString("Salva la lezione…"));
    QCOMPARE(save->shortcut(), QKeySequence("Ctrl+Shift+S"));
    QCOMPARE(open->text(), QString("Apri una lezione…"));
    QCOMPARE(open->shortcut(), QKeySequence("Ctrl+O"));

    // A name typed without its extension gets it.
    const std::string path = PathOf("dialogo.catena");
    {
        // Neither writing nor opening has anything to say.
        Answerer<QMessageBox> unexpected([](QMessageBox& box) { QFAIL(qPrintable(box.text())); });
        Answerer<QFileDialog> dialog([&](QFileDialog& d) {
            QCOMPARE(d.nameFilters(), QStringList{"Lezioni di Catena (*.catena)"});
            // Comparing as QFileInfo asks whether both paths mean the same folder, so another
            // spelling of the path does not matter.
            QCOMPARE(QFileInfo(d.directory().path()), QFileInfo(LessonFolder()));
            TypeName(d, folder_.filePath("dialogo"));
        });
        // trigger() returns once the dialog is closed, so the count can be checked straight away,
        // while both answerers still exist.
        save->trigger();
        QCOMPARE(dialog.answered, 1);
    }
    QVERIFY(QFileInfo::exists(QString::fromStdString(path)));

    // Cancels the last data, so that the opening below has a difference to undo.
    Click(*program_, FormId::Form4, form4::Command2);
    QVERIFY(HeldBy(*program_) != saved);
    {
        Answerer<QFileDialog> dialog([&](QFileDialog& d) {
            QCOMPARE(d.nameFilters(), QStringList{"Lezioni di Catena (*.catena)"});
            QCOMPARE(d.fileMode(), QFileDialog::ExistingFile);
            TypeName(d, QString::fromStdString(path));
        });
        open->trigger();
        QCOMPARE(dialog.answered, 1);
    }
    CompareHeld(HeldBy(*program_), saved);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::LessonTest)
#include "lesson_test.moc"
