// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runtime adapter's control services on a real window: texts in UTF-8, field colours, the
// pressed button's Value and the scroll bar's position. Names that match no control end the
// program (unknown_control_test).
#include <QTest>
#include <algorithm>

#include "calibration/calibration_layout.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {

// Checks the runtime's control services by changing a value on one side and reading it on the
// other: a string set through the runtime is looked up in the Qt widget, and a text or scroll
// position set on the widget is read back through the runtime. Each slot builds its own window, so
// no state passes between them and they may run in any order. Only the click test nests calls,
// since a button's Value depends on which handler is running.
class QtRuntimeTest : public QObject {
    Q_OBJECT

  private slots:
    void TextsGoBothWaysInUtf8();
    void TextRevisionCountsEveryChangeOfThatText();
    void BackColorPaintsTheFieldOrTheButtonFace();
    void ButtonValueHoldsWhileItsHandlerRuns();
    void ScrollValueIsThePosition();
};

void QtRuntimeTest::TextsGoBothWaysInUtf8() {
    PlotWindowFixture f;
    QtRuntime& runtime = f.host.Runtime();
    QCOMPARE(runtime.Text(form4::Text1), std::string("0"));
    // In UTF-8 ° and è take two bytes each, and the euro sign further down takes three, so a
    // conversion treating each byte as a character would fail these comparisons.
    runtime.SetText(form4::Text1, "I° è");
    QCOMPARE(f.Window().TextBox(form4::Text1)->text(), QString("I° è"));
    QCOMPARE(runtime.Text(form4::Text1), std::string("I° è"));
    f.Window().TextBox(form4::Text2)->setText("ab€");
    QCOMPARE(runtime.Text(form4::Text2), std::string("ab€"));
    runtime.SetText(form4::Text2, "");
    // A null QString compares equal to an empty one, so this holds whichever of the two the box
    // returns.
    QCOMPARE(f.Window().TextBox(form4::Text2)->text(), QString());
}

// SetText, a text set on the box itself and the user's typing each give that box a new revision,
// the form's latest.
void QtRuntimeTest::TextRevisionCountsEveryChangeOfThatText() {
    PlotWindowFixture f;
    QtRuntime& runtime = f.host.Runtime();
    const std::uint64_t designed = runtime.TextRevision(form4::Text1);
    const std::uint64_t other = runtime.TextRevision(form4::Text2);
    // Either box may have received its initial text last, so the larger of the two revisions must
    // be the form's latest.
    QCOMPARE(runtime.LatestTextRevision(), std::max(designed, other));

    runtime.SetText(form4::Text1, "abc");
    const std::uint64_t set = runtime.TextRevision(form4::Text1);
    QVERIFY(set > designed);
    QCOMPARE(runtime.LatestTextRevision(), set);

    f.Window().TextBox(form4::Text1)->setText("5");
    const std::uint64_t set_on_the_box = runtime.TextRevision(form4::Text1);
    QVERIFY(set_on_the_box > set);
    QCOMPARE(runtime.LatestTextRevision(), set_on_the_box);

    // The typed 2 lands after the 5 already in the box, giving 52.
    QTest::keyClicks(f.Window().TextBox(form4::Text1), "2");
    QCOMPARE(runtime.Text(form4::Text1), std::string("52"));
    QVERIFY(runtime.TextRevision(form4::Text1) > set_on_the_box);
    QCOMPARE(runtime.LatestTextRevision(), runtime.TextRevision(form4::Text1));
    // Three changes to Text1 have left the revision of Text2 where it started.
    QCOMPARE(runtime.TextRevision(form4::Text2), other);
}

void QtRuntimeTest::BackColorPaintsTheFieldOrTheButtonFace() {
    PlotWindowFixture f;
    // A field takes the colour in its palette's Base role, a button in its Button role.
    f.host.Runtime().SetBackColor(form4::Text4, kRed);
    QCOMPARE(f.Window().TextBox(form4::Text4)->palette().color(QPalette::Base), QColor(255, 0, 0));
    f.host.Runtime().SetBackColor(form4::Text4, kWhite);
    QCOMPARE(f.Window().TextBox(form4::Text4)->palette().color(QPalette::Base), QColor(Qt::white));
    f.host.Runtime().SetBackColor(form4::Command1, Colour{255, 192, 128});
    QCOMPARE(f.Window().Button(form4::Command1)->palette().color(QPalette::Button),
             QColor(255, 192, 128));
}

void QtRuntimeTest::ButtonValueHoldsWhileItsHandlerRuns() {
    PlotWindowFixture f;
    QtRuntime& runtime = f.host.Runtime();
    QStringList seen;
    const auto note = [&](const char* when) {
        for (const char* button : {form4::Command4, form4::Command6}) {
            if (runtime.ButtonValue(button)) {
                seen << QString("%1 %2").arg(when, button);
            }
        }
    };
    // While the inner click runs, Command4 must read false; once it returns, Command4 must read
    // true again. Both buttons are polled each time, so an overlap would add a fourth entry to the
    // list.
    runtime.RunClick(form4::Command4, [&] {
        note("outer");
        // A click handled inside the outer one, as from a message box's own loop.
        runtime.RunClick(form4::Command6, [&] { note("inner"); });
        note("outer again");
    });
    note("after");
    QCOMPARE(seen, (QStringList{QString("outer %1").arg(form4::Command4),
                                QString("inner %1").arg(form4::Command6),
                                QString("outer again %1").arg(form4::Command4)}));
}

void QtRuntimeTest::ScrollValueIsThePosition() {
    RecordingNavigator navigator;
    // This gate drops each handler it is given, so nothing queued can move the bar from its
    // initial 1.
    HandlerGate gate{[](HandlerGate::Handler) {}};
    FormHost host(kForm2Layout, nullptr, navigator, gate);
    QCOMPARE(host.Runtime().ScrollValue(form2::HScroll1), 1);
    host.Window().ScrollBar(form2::HScroll1)->setValue(17);
    QCOMPARE(host.Runtime().ScrollValue(form2::HScroll1), 17);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::QtRuntimeTest)
#include "qt_runtime_test.moc"
