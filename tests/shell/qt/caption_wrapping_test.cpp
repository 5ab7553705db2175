// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Caption wrapping with widths taken from the font itself, so that each case sits right at the
// edge that it is about.
#include <QFontMetrics>
#include <QTest>

#include "shell/qt/adapter/caption_wrapping.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {

// Checks WrapCaption without building any control, in two ways: a table of captions with the exact
// lines expected, and a sweep of widths over one long caption that checks rules instead of exact
// breaks. Both measure with the application's font, the same metrics that they hand to
// WrapCaption, so the expected breaks do not depend on which font a machine has.
class CaptionWrappingTest : public QObject {
    Q_OBJECT

  private slots:
    void Wraps_data();
    void Wraps();
    void NoLineIsWiderThanTheControlUnlessItIsOneWord();
};

void CaptionWrappingTest::Wraps_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("width_of");  // the control is as wide as this text
    QTest::addColumn<int>("extra");         // plus this many pixels
    QTest::addColumn<QString>("shown");

    QTest::newRow("fits as written, blanks kept")
        << "Incremento angolo  t1"
        << "Incremento angolo  t1" << 0 << "Incremento angolo  t1";
    QTest::newRow("one pixel short breaks at the last blank")
        << "aaa bbb ccc"
        << "aaa bbb ccc" << -1 << "aaa bbb\nccc";
    // The width would hold "Traccia le linee del II°" on one line, yet the break comes earlier, at
    // the three blanks: a run of blanks is preferred to a later single one.
    QTest::newRow("a run of blanks marks the break")
        << "Traccia le linee   del II° livello"
        << "Traccia le linee del II°" << 0 << "Traccia le linee\ndel II° livello";
    QTest::newRow("leading blanks stay where the first line starts")
        << "       Cancella          gli ultimi dati  "
        << "gli ultimi dati" << 0 << "       Cancella\ngli ultimi dati";
    QTest::newRow("leading blanks count in the first line's width")
        << "   aaa bbb"
        << "   aaa bbb" << -1 << "   aaa\nbbb";
    QTest::newRow("a first word that fits nowhere keeps the leading blanks")
        << "  lunghissima b"
        << "b" << 0 << "  lunghissima\nb";
    // Runs of blanks part this into "ab", "ab" and "ab ab". The first two fit one line and are
    // joined by a single blank; the third takes the next line.
    QTest::newRow("phrases that fit together share a line") << "ab  ab  ab ab"
                                                            << "ab ab" << 0 << "ab ab\nab ab";
    // The phrase "cd ef gh ij" is wider than the control, so its first words fill up the line of
    // "ab" and the rest go below.
    QTest::newRow("a phrase too wide for any line breaks between its words")
        << "ab  cd ef gh ij"
        << "ab cd ef" << 0 << "ab cd ef\ngh ij";
    QTest::newRow("a word wider than the control stands alone")
        << "a lunghissima b"
        << "a b" << 0 << "a\nlunghissima\nb";
    // The reference text is empty, so the width is 0 and even blanks do not fit.
    QTest::newRow("blanks only, too wide, show nothing") << "     "
                                                         << "" << 0 << "";
}

void CaptionWrappingTest::Wraps() {
    QFETCH(QString, caption);
    QFETCH(QString, width_of);
    QFETCH(int, extra);
    QFETCH(QString, shown);
    const QFontMetrics metrics(QApplication::font());
    QCOMPARE(WrapCaption(caption, metrics, metrics.horizontalAdvance(width_of) + extra), shown);
}

void CaptionWrappingTest::NoLineIsWiderThanTheControlUnlessItIsOneWord() {
    const QFontMetrics metrics(QApplication::font());
    const QString caption =
        "KLICCARE  sulla barra di scorrimento fino a che la figura  risulti una CIRCONFERENZA";
    // From 1 pixel, where every word stands alone, in steps of 7 to at least 3 pixels past the
    // whole caption, so the unwrapped case is covered too.
    for (int width = 1; width < metrics.horizontalAdvance(caption) + 10; width += 7) {
        const QString shown = WrapCaption(caption, metrics, width);
        QStringList words;
        for (const QString& line : shown.split(u'\n')) {
            // A line may be too wide only if it has no blank left to break at.
            QVERIFY2(metrics.horizontalAdvance(line) <= width || !line.contains(u' '),
                     qPrintable(QString("width %1: \"%2\"").arg(width).arg(line)));
            // Empty parts are skipped here and in the comparison, because wrapping may shrink a
            // run of blanks or turn it into a line break.
            words += line.split(u' ', Qt::SkipEmptyParts);
        }
        // Wrapping loses no word and invents none.
        QCOMPARE(words, caption.split(u' ', Qt::SkipEmptyParts));
    }
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::CaptionWrappingTest)
#include "caption_wrapping_test.moc"
