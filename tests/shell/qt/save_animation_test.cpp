// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva l'animazione…" on the plot window: the last entry of the drawing's menu, enabled while
// the drawing has a pass; the file asked for and written; a failure reported in Italian; a long
// save shows its progress, can be cancelled, and the window repaints meanwhile.
#include "shell/qt/extras/save_animation.h"

#include <algorithm>

#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "shell/qt/extras/plot_extras.h"
#include "tests/shell/gif_reading.h"
#include "tests/shell/qt/dialog_answerer.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/program_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {

// Each test builds its own window and pass, saves through the menu entry or by calling Save
// directly, and then compares what the dialogs showed with what reached the disk. The saving
// object is attached to the fixture's window and plot, so it is made after them and destroyed
// before them. Dialogs open inside the call that saves, so an Answerer has to exist before that
// call; it answers from within, keeps the texts it saw and counts its answers for the checks
// afterwards. Files go to a temporary folder that vanishes with the test.
struct AnimationFixture : PlotWindowFixture {
    AnimationSaving saving{Window(), plot};
};

// Counts the paint events of a widget.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a paint event and 0 for another. Returning false passes the
        // event on, so the watched widget still paints itself.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

class SaveAnimationTest : public QObject, ProgramFixture {
    Q_OBJECT

  private slots:
    void TheProgramsMenuHasItAfterTheExplorerWithItsKey();
    void EnabledWhileTheDrawingHasAPass();
    void TheChosenFileGetsTheAnimation();
    void AFailedSaveShowsWhy();
    void ALongSaveShowsItsProgressAndCanBeCancelled();
};

void SaveAnimationTest::TheProgramsMenuHasItAfterTheExplorerWithItsKey() {
    NewProgram();
    ShowPlot();
    // The list is held by value, so the iterators below stay valid while the test reads its
    // neighbours.
    const QList<QAction*> menu = program_->Form4Extras().ContextMenu().actions();
    const auto explorer = std::find_if(menu.begin(), menu.end(), [](const QAction* action) {
        return action->text() == QString("Esplora la passata");
    });
    // Both halves guard the dereference below: the explorer's entry must be found and must have
    // one after it.
    QVERIFY(explorer != menu.end() && explorer + 1 != menu.end());
    const QAction* animation = *(explorer + 1);
    QCOMPARE(animation->text(), QString("Salva l'animazione…"));
    QCOMPARE(animation->shortcut(), QKeySequence("Ctrl+Shift+G"));
    QCOMPARE(animation->shortcutContext(), Qt::WindowShortcut);
    // A window shortcut works through a widget that holds the action, so the window's own list is
    // checked as well as the menu.
    QVERIFY(program_->Window(FormId::Form4).actions().contains(animation));
    QVERIFY(animation->isEnabled());
    program_.reset();
}

void SaveAnimationTest::EnabledWhileTheDrawingHasAPass() {
    AnimationFixture f;
    // Runs an action with an OK-presser in place and gives the number of message boxes it closed;
    // the count is read before the presser goes out of scope.
    const auto answered = [](const std::function<void()>& act) {
        Answerer<QMessageBox> ok([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
        act();
        return ok.answered;
    };
    // A rejected segment: the activation draws the axes, and a message instead of a pass.
    f.segments.OA = SegmentValue::EmptyText();
    QCOMPARE(answered([&] { f.Activate(); }), 1);
    QVERIFY(!f.saving.Action().isEnabled());
    // Valid segments again: the button draws a full pass with no message to answer, and the entry
    // comes back.
    f.segments = DefaultSegments();
    f.Click(form4::Command5);
    QVERIFY(f.saving.Action().isEnabled());
    // "Cancella gli ultimi dati" with a rejected segment leaves no pass.
    f.segments.OA = SegmentValue::EmptyText();
    QCOMPARE(answered([&] { f.Click(form4::Command2); }), 1);
    QVERIFY(!f.saving.Action().isEnabled());
}

void SaveAnimationTest::TheChosenFileGetsTheAnimation() {
    AnimationFixture f;
    f.Activate();
    QTemporaryDir folder;
    QString title, suggested;
    Answerer<QFileDialog> save([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        // With nothing selected, value(0) gives an empty string instead of reading past the list,
        // and the name check below then fails.
        suggested = dialog.selectedFiles().value(0);
        TypeName(dialog, folder.filePath("passata"));
    });
    f.saving.Action().trigger();
    QCOMPARE(save.answered, 1);
    QCOMPARE(title, QString("Salva l'animazione"));
    QCOMPARE(QFileInfo(suggested).fileName(), QString("catena.gif"));
    // The name was typed as "passata", without an extension, yet the file is looked for as
    // "passata.gif": the save has to complete the name.
    const auto gif = ReadGifFile(folder.filePath("passata.gif").toStdString());
    QVERIFY(gif);
    QCOMPARE(QSize(gif->width, gif->height), f.Surface().size());
    // One frame for each step of the sweep.
    QCOMPARE(int(gif->frames.size()), kSweepSteps);
}

void SaveAnimationTest::AFailedSaveShowsWhy() {
    AnimationFixture f;
    f.Activate();
    QTemporaryDir folder;
    // The folder "manca" is never created, so the path is well formed but cannot be written.
    const QString path = folder.filePath("manca/passata.gif");
    Answerer<QFileDialog> save([&](QFileDialog& dialog) { TypeName(dialog, path); });
    QString title, text;
    // Both answerers stand ready before the trigger, because one call opens the file dialog and
    // then the message box.
    Answerer<QMessageBox> ok([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    f.saving.Action().trigger();
    QCOMPARE(ok.answered, 1);
    QCOMPARE(title, QString("Catena"));
    QCOMPARE(text, QString("Impossibile salvare l'animazione in «%1»: la cartella «%2» non esiste.")
                       .arg(path, folder.filePath("manca")));
}

void SaveAnimationTest::ALongSaveShowsItsProgressAndCanBeCancelled() {
    AnimationFixture f;
    // A window this large takes a few seconds.
    f.Window().resize(2400, 1600);
    // Lets the event loop deliver the new size before the pass is drawn.
    QTest::qWait(50);
    f.Activate();
    QTemporaryDir folder;
    const QString path = folder.filePath("passata.gif");
    PaintCounter counter;
    f.Surface().installEventFilter(&counter);
    QTimer repaint;
    // Asks for a repaint every 50 ms. The timer can only fire during the save if the save lets
    // events through, which is what the paint count proves.
    QObject::connect(&repaint, &QTimer::timeout, [&] { f.Surface().update(); });
    repaint.start(50);
    QString label;
    Answerer<QProgressDialog> cancel([&](QProgressDialog& progress) {
        label = progress.labelText();
        progress.cancel();
    });
    // A cancelled save returns no error: the user's choice is not a failure to report.
    QCOMPARE(f.saving.Save(path), std::nullopt);
    f.Surface().removeEventFilter(&counter);
    QCOMPARE(cancel.answered, 1);
    QCOMPARE(label, QString("Salvataggio dell'animazione…"));
    QVERIFY(counter.paints > 0);
    QVERIFY(!QFileInfo::exists(path));
    // Hidden entries are listed too, so a partial file left under another name would also show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList());
}

}  // namespace catena

// The macro defines main, so it stands outside the namespace and takes the qualified class name.
CATENA_QT_TEST_MAIN(catena::SaveAnimationTest)
#include "save_animation_test.moc"
