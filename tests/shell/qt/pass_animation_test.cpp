// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The animation of the last pass, read back with giflib: a frame a step at about 30 a second,
// looping, in the palette's exact colours; the first frame shows the drawing before the pass,
// the last all that the pass drew; the drawing made off screen is the window's, pixel for pixel;
// and what is not written leaves a file of that name as it was.
#include "shell/qt/drawing/pass_animation.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <tuple>

#include "shell/qt/drawing/drawing_export.h"
#include "shell/qt/drawing/step_overlay.h"
#include "tests/shell/gif_reading.h"
#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

// The plot window's designed client area at 96 dots per inch.
const QSize kDesignedSize(707, 452);
const QColor kForeground(0, 0, 0);
const QColor kBackground(236, 233, 216);

QRgb RgbOf(const Colour& c) {
    return qRgb(c.r, c.g, c.b);
}

// What the entries look like on a client area of that size and those colours.
DrawingView ViewOf(std::span<const DrawingEntry> entries, QSize size,
                   QColor foreground = kForeground, QColor background = kBackground) {
    return {.entries = {entries.begin(), entries.end()},
            .size = size,
            .scale_basis = size,
            .foreground = foreground,
            .background = background,
            .dots_per_inch = 96,
            .overlay = {},
            .figure = std::nullopt};
}

// The drawing made anew from the entries into a picture of that size, as every output makes it.
QImage Replayed(std::span<const DrawingEntry> entries, QSize size) {
    return DrawingImage(ViewOf(entries, size), 1);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PassAnimationTest : public QObject {
    Q_OBJECT

  private slots:
    void TheDrawingMadeOffScreenIsTheWindowsPixelForPixel();
    void AFrameAStepAtThirtyASecondLoopingInThePalettesColours();
    void TheFirstFrameShowsTheDrawingBeforeThePassAndTheLastAllOfIt();
    void WhatIsNotWrittenLeavesTheOldFile_data();
    void WhatIsNotWrittenLeavesTheOldFile();
};

// Three passes on screen: the default one, the one of "TRACCIA LE CURVE" in the next colours,
// and one with the first-level lines.
struct ThreePasses : PlotWindowFixture {
    ThreePasses() {
        Activate();
        Click(form4::Command5);
        Click(form4::Command4);
    }
    std::span<const DrawingEntry> Entries() const { return plot.Drawing().Entries(); }
    PassAnimationSource Source(QSize size) const {
        return {Entries(), size, kForeground, kBackground};
    }
};

void PassAnimationTest::TheDrawingMadeOffScreenIsTheWindowsPixelForPixel() {
    ThreePasses f;
    if (f.Surface().PictureRatio() != 1) {
        QSKIP("the picture made off screen has one pixel to a logical pixel");
    }
    const QImage made = DrawingImage(
        ViewOf(f.Entries(), f.Surface().size(), f.Surface().Foreground(), f.Surface().Background()),
        1);
    QCOMPARE(made, f.Surface().Picture().convertToFormat(QImage::Format_RGB32));
}

void PassAnimationTest::AFrameAStepAtThirtyASecondLoopingInThePalettesColours() {
    ThreePasses f;
    QTemporaryDir folder;
    const QString path = folder.filePath("passata.gif");
    QCOMPARE(SavePassAnimation(f.Source(kDesignedSize), path.toStdString()), std::nullopt);
    const auto gif = ReadGifFile(path.toStdString());
    QVERIFY(gif);
    QCOMPARE(gif->width, kDesignedSize.width());
    QCOMPARE(gif->height, kDesignedSize.height());
    QVERIFY(gif->loops_for_ever);
    QCOMPARE(int(gif->frames.size()), kSweepSteps);
    // Three frames in a tenth of a second; the last stays two seconds before it starts again.
    for (int i = 0; i + 1 < kSweepSteps; ++i) {
        QCOMPARE(gif->frames[i].delay, i % 3 == 2 ? 4 : 3);
    }
    QCOMPARE(gif->frames.back().delay, 200);
    // The colours of the passes, of the explorer's figure and of the window, and no other.
    std::set<QRgb> expected{kForeground.rgb(), kBackground.rgb()};
    for (int i = 0; i < 16; ++i) {
        expected.insert(RgbOf(QBColor(i)));
    }
    for (const QRgb figure :
         {qRgb(64, 64, 64), qRgb(230, 120, 0), qRgb(190, 0, 160), qRgb(220, 0, 0)}) {
        expected.insert(figure);
    }
    std::set<QRgb> table;
    for (const Colour& c : gif->table) {
        table.insert(RgbOf(c));
    }
    QCOMPARE(table, expected);
    QCOMPARE(gif->table.size(), std::size_t(32));
    // Each frame after the first keeps only what changed: the whole stays small.
    QVERIFY2(QFileInfo(path).size() < 2 * 1024 * 1024,
             qPrintable(QString::number(QFileInfo(path).size())));
    for (std::size_t i = 1; i < gif->frames.size(); ++i) {
        QVERIFY(gif->frames[i].width * gif->frames[i].height <
                kDesignedSize.width() * kDesignedSize.height() / 2);
    }
}

void PassAnimationTest::TheFirstFrameShowsTheDrawingBeforeThePassAndTheLastAllOfIt() {
    ThreePasses f;
    QTemporaryDir folder;
    const QString path = folder.filePath("passata.gif");
    QCOMPARE(SavePassAnimation(f.Source(kDesignedSize), path.toStdString()), std::nullopt);
    const auto gif = ReadGifFile(path.toStdString());
    QVERIFY(gif);
    const auto entries = f.Entries();
    const QImage before = Replayed(entries.first(entries.size() - 1), kDesignedSize);
    const QImage after = Replayed(entries, kDesignedSize);
    const auto shown = [&](const ReadFrame& frame, int x, int y) {
        return RgbOf(gif->At(frame, x, y));
    };
    // Pixels of the earlier passes, and those that the last pass drew in its own colours (its
    // points L1 and L2 are in the foreground, which the figure's labels use too).
    // The explorer's figure, over the drawing: it hides some of it in the colours of its own.
    const std::set<QRgb> figure{qRgb(64, 64, 64), qRgb(230, 120, 0),   qRgb(190, 0, 160),
                                qRgb(220, 0, 0),  qRgb(255, 255, 255), kForeground.rgb()};
    int earlier = 0, earlier_first = 0, earlier_lost = 0;
    int last = 0, last_first = 0, last_last = 0, last_lost = 0;
    int unlike_before = 0;
    for (int y = 0; y < kDesignedSize.height(); ++y) {
        for (int x = 0; x < kDesignedSize.width(); ++x) {
            const QRgb was = before.pixel(x, y);
            const QRgb is = after.pixel(x, y);
            unlike_before += shown(gif->frames.front(), x, y) != was;
            if (was != kBackground.rgb() && was != kForeground.rgb()) {
                ++earlier;
                const QRgb first = shown(gif->frames.front(), x, y);
                earlier_first += first == was;
                // Unless the figure or the first step of the last pass covers it.
                earlier_lost += first != was && first != is && !figure.contains(first);
            }
            if (is != was && is != kForeground.rgb()) {
                ++last;
                last_first += shown(gif->frames.front(), x, y) == is;
                const QRgb final = shown(gif->frames.back(), x, y);
                last_last += final == is;
                last_lost += final != is && !figure.contains(final);
            }
        }
    }
    QVERIFY(earlier > 500);
    QVERIFY(last > 500);
    // The first step draws at most A, B and C of one pixel and T of nine.
    QVERIFY2(earlier_first > earlier / 2, qPrintable(QString::number(earlier_first)));
    QCOMPARE(earlier_lost, 0);
    QVERIFY2(last_first <= 12, qPrintable(QString::number(last_first)));
    QVERIFY2(last_last > last / 2, qPrintable(QString::number(last_last)));
    QCOMPARE(last_lost, 0);
    // The last frame is the whole drawing with the figure of the last step over it, exactly.
    QImage expected = Replayed(entries, kDesignedSize);
    {
        QPainter painter(&expected);
        const UserScale scale = ScaleOf(ViewOf(entries, kDesignedSize));
        StepOverlay(f.plot.LastPass(), kSweepSteps - 1, scale, OverlayEdges::Hard)(
            painter, QTransform::fromScale(scale.pixels_per_unit_x, scale.pixels_per_unit_y));
    }
    int unlike_expected = 0;
    for (int y = 0; y < kDesignedSize.height(); ++y) {
        for (int x = 0; x < kDesignedSize.width(); ++x) {
            unlike_expected += shown(gif->frames.back(), x, y) != expected.pixel(x, y);
        }
    }
    QCOMPARE(unlike_expected, 0);
    // Beyond the figure, the first frame is the drawing before the pass, pixel for pixel.
    QVERIFY2(unlike_before < 12000, qPrintable(QString::number(unlike_before)));
}

void PassAnimationTest::WhatIsNotWrittenLeavesTheOldFile_data() {
    QTest::addColumn<bool>("pass");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("reason");  // empty: none
    QTest::newRow("no pass yet") << false << "vecchia.gif" << false
                                 << "il disegno non ha ancora una passata";
    QTest::newRow("a folder that is not there")
        << true << "manca/vecchia.gif" << false << "la cartella «%1/manca» non esiste";
    QTest::newRow("cancelled") << true << "vecchia.gif" << true << "";
}

void PassAnimationTest::WhatIsNotWrittenLeavesTheOldFile() {
    QFETCH(bool, pass);
    QFETCH(QString, name);
    QFETCH(bool, cancel);
    QFETCH(QString, reason);
    PlotWindowFixture f;
    if (pass) {
        f.Activate();
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile old(folder.filePath("vecchia.gif"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("vecchia") == 7);
    old.close();
    int frames = 0;
    int total_frames = 0;
    const auto failure =
        SavePassAnimation({f.plot.Drawing().Entries(), kDesignedSize, kForeground, kBackground},
                          path.toStdString(), [&](int done, int total) {
                              frames = done;
                              total_frames = total;
                              return !(cancel && done == 10);
                          });
    if (reason.isEmpty()) {
        QCOMPARE(failure, std::nullopt);
        QCOMPARE(frames, 10);
        QCOMPARE(total_frames, kSweepSteps);
    } else {
        QVERIFY(failure);
        QCOMPARE(QString::fromStdString(*failure),
                 QString("Impossibile salvare l'animazione in «%1»: %2.")
                     .arg(path, QString(reason).replace("%1", folder.path())));
    }
    QCOMPARE(Contents(folder.filePath("vecchia.gif")), QByteArray("vecchia"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{"vecchia.gif"});
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::PassAnimationTest)
#include "pass_animation_test.moc"
