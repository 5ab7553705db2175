// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exports of the drawing, drawn anew from its activations and passes: a PNG at the window's
// pixels that is the retained picture pixel for pixel, the same calls landing on the same pixels
// on screen and in an export, a crisp PNG at four times with the window's resolution, PDF in the
// drawing's true shape with the PNG's pixels within a pixel, the overlay drawn over the drawing,
// and failed writes that leave the old file and say why (this test also runs with
// QT_SCALE_FACTOR=2).
#include "shell/qt/drawing/drawing_export.h"

#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "tests/shell/qt/plot_window_fixture.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

constexpr Colour kNavy{0, 0, 128};
constexpr QRgb kNavyRgb = 0xff000080;
constexpr QRgb kRedRgb = 0xffff0000;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// 600 x 300 pixels with the plot window's scale of 600 x 450 units (Incr 0.75): a unit is 1 pixel
// across and 2/3 of a pixel down. Its axes are black on white, the vertical one at x 310, the
// horizontal one at y 225.
DrawingView AxesView(std::vector<DrawingEntry> entries = {ActivationEntry{.Incr = 0.75}},
                     QSize size = QSize(600, 300)) {
    return {.entries = std::move(entries),
            .size = size,
            .scale_basis = size,
            .foreground = Qt::black,
            .background = Qt::white,
            .dots_per_inch = 96,
            .overlay = {},
            .figure = std::nullopt};
}

// A pass of the default segments, with first-level lines, from that colour index.
PassInputs DefaultPass(std::int16_t Miocolor) {
    return {.segments = DefaultSegments(),
            .fields = {},
            .line_mode = LineMode::FirstLevel,
            .Incr = 0.75,
            .Miocolor = Miocolor};
}

// Runs as another user while it lives, so that a folder's permissions hold for root too.
class AsUnprivilegedUser {
  public:
    AsUnprivilegedUser() : was_root_(geteuid() == 0) {
        if (was_root_) {
            constexpr id_t kNobody = 65534;  // nobody and nogroup
            changed_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
        }
    }
    ~AsUnprivilegedUser() {
        if (was_root_) {
            static_cast<void>(seteuid(0));
            static_cast<void>(setegid(0));
        }
    }
    bool Ready() const { return !was_root_ || changed_; }

  private:
    bool was_root_;
    bool changed_ = false;
};

}  // namespace

class DrawingExportTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void PngAtTheWindowsPixelsIsTheRetainedPicture();
    void TheSameCallsFillTheSamePixelsOnScreenAndInAnExport();
    void PngAtFourTimesPutsAKnownPointOnItsPixels();
    void PngHoldsTheWindowsResolutionAtEveryScale_data();
    void PngHoldsTheWindowsResolutionAtEveryScale();
    void PdfPageHasTheTrueShape();
    void PdfShowsThePngsPixelsWithinAPixel();
    void FittedDrawingIsCentredInTrueShape();
    void OverlayIsDrawnOverTheRecordInUserUnits();
    void FailedWriteLeavesTheOldFileAndSaysWhy_data();
    void FailedWriteLeavesTheOldFileAndSaysWhy();
    void DiskFullLeavesTheOldFileAndSaysSo();

  private:
    // A surface of 600 x 300 pixels with a scale of 600 x 450 units, as AxesView's.
    DrawingSurface* surface_ = nullptr;
    QTemporaryDir folder_;
};

void DrawingExportTest::init() {
    surface_ = new DrawingSurface;
    QPalette palette = surface_->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    surface_->setPalette(palette);
    surface_->resize(600, 300);
    surface_->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface_));
    surface_->Cls();
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
}

void DrawingExportTest::cleanup() {
    delete surface_;
}

void DrawingExportTest::PngAtTheWindowsPixelsIsTheRetainedPicture() {
    PlotWindowFixture f;
    f.Activate();
    f.plot.Command4_Click();
    f.plot.Command6_Click();
    const int ratio = int(f.Surface().PictureRatio());
    QCOMPARE(f.Surface().PictureRatio(), qreal(ratio));
    const QImage exported = DrawingImage(f.View(), ratio);
    QCOMPARE(exported.size(), QSize(600, 450) * ratio);
    QCOMPARE(exported, f.Surface().Picture().copy(exported.rect()));
    // Not an empty match: both hold the passes of three colours and the axes.
    QVERIFY(f.Count(f.Foreground()) > 1000 * ratio);
    QVERIFY(f.Count(Rgb(QBColor(3))) > 100 * ratio);
}

// Calls that no pass makes: dots of every pen at the edges, lines from far outside.
void DrawingExportTest::TheSameCallsFillTheSamePixelsOnScreenAndInAnExport() {
    const int ratio = int(surface_->PictureRatio());
    // Both clip to the client area once the picture fits it.
    QTRY_COMPARE(surface_->Picture().size(), QSize(600, 300) * ratio);
    QImage exported(QSize(600, 300) * ratio, QImage::Format_RGB32);
    exported.fill(Qt::white);
    QPainter painter(&exported);
    PainterRuntime runtime(painter, QSizeF(600, 300),
                           {QPointF(0, 0), double(ratio), double(ratio), true}, Qt::black);
    // The surface is no Runtime: the same calls by the same names.
    const auto calls = [](auto& r) {
        r.SetScaleWidth(600);
        r.SetScaleHeight(450);
        r.SetDrawWidth(3);
        r.Line(-50, 500, 650, -20, Colour{255, 0, 255});
        r.SetDrawWidth(2);
        r.Line(-1e30f, 200, 1e30f, 201, std::nullopt);
        r.PSet(0, 0, kNavy);
        r.PSet(599.5f, 449.5f, kNavy);
        r.SetDrawWidth(1);
        r.PSet(300.3f, 100.7f, Colour{255, 0, 0});
        r.Line(100, 100, 100, 100, Colour{0, 128, 0});
    };
    calls(runtime);
    calls(*surface_);
    painter.end();
    QCOMPARE(exported, surface_->Picture().copy(exported.rect()));
    QVERIFY(CountOf(exported, qRgb(255, 0, 255)) > 600 * ratio);
    QVERIFY(CountOf(exported, kNavyRgb) > 0);
}

void DrawingExportTest::PngAtFourTimesPutsAKnownPointOnItsPixels() {
    QImage image(2400, 1800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterRuntime runtime(painter, QSizeF(600, 450), {QPointF(0, 0), 4, 4, true}, Qt::black);
    runtime.SetScaleWidth(600);
    runtime.SetScaleHeight(450);
    runtime.SetDrawWidth(2);
    runtime.PSet(100.5f, 200.25f, kNavy);
    runtime.SetDrawWidth(1);
    runtime.Line(0, 300, 600, 300, Colour{255, 0, 0});
    painter.end();
    // (100.5, 200.25) is pixel (402, 801); a dot 2 pixels wide is 8 at four times, centred there.
    int count = 0;
    QCOMPARE(BoundsOf(image, kNavyRgb, &count), QRect(398, 797, 8, 8));
    QCOMPARE(count, 64);
    // The line 1 pixel wide is 4 rows around row 1200, across the whole width.
    QCOMPARE(BoundsOf(image, kRedRgb, &count), QRect(0, 1198, 2400, 4));
    QCOMPARE(count, 2400 * 4);
    // Crisp: nothing but the drawn colours and the background.
    QCOMPARE(BoundsOf(image, qRgb(255, 255, 255), &count), image.rect());
    QCOMPARE(count, 2400 * 1800 - 64 - 2400 * 4);
}

// The window's resolution at 1x, the same size on paper at 2x and 4x.
void DrawingExportTest::PngHoldsTheWindowsResolutionAtEveryScale_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("window_dpi");
    QTest::newRow("1x at 96") << 1 << 96.0;
    QTest::newRow("2x at 96") << 2 << 96.0;
    QTest::newRow("4x at 96") << 4 << 96.0;
    QTest::newRow("1x at 120") << 1 << 120.0;
    QTest::newRow("4x at 120") << 4 << 120.0;
}

void DrawingExportTest::PngHoldsTheWindowsResolutionAtEveryScale() {
    QFETCH(int, scale);
    QFETCH(double, window_dpi);
    DrawingView view = AxesView();
    view.dots_per_inch = window_dpi;
    const QString path = folder_.filePath("resolution.png");
    QCOMPARE(SavePng(view, scale, path), std::nullopt);
    const QImage written(path);
    QCOMPARE(written.size(), QSize(600, 300) * scale);
    // PNG keeps dots per metre, whole.
    const int expected = qRound(window_dpi * scale / 0.0254);
    QCOMPARE(written.dotsPerMeterX(), expected);
    QCOMPARE(written.dotsPerMeterY(), expected);
    // 600 pixels of the window are 600 / dpi inches at every scale.
    QVERIFY(std::abs(written.width() / (written.dotsPerMeterX() * 0.0254) - 600 / window_dpi) <
            1e-3);
}

void DrawingExportTest::PdfPageHasTheTrueShape() {
    const QString path = folder_.filePath("drawing.pdf");
    QCOMPARE(SavePdf(AxesView(), path), std::nullopt);
    const QByteArray pdf = ReadAll(path);
    QVERIFY(pdf.startsWith("%PDF"));
    // 600 x 450 pixels at 96 to the inch are 450 x 337.5 points, which the page takes rounded.
    const auto box = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")
                         .match(QString::fromLatin1(pdf));
    QVERIFY2(box.hasMatch(), pdf.left(2000).constData());
    QVERIFY(std::abs(box.captured(1).toDouble() - 450) < 0.5);
    QVERIFY(std::abs(box.captured(2).toDouble() - 337.5) <= 0.5);
}

// Whether the image holds that colour within a pixel of the place.
bool ColourNear(const QImage& image, int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.rect().contains(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour) {
                return true;
            }
        }
    }
    return false;
}

// The pixels of one image, other than the background's, that the other lacks within a pixel.
int PixelsMissedIn(const QImage& from, const QImage& in, int* drawn) {
    int missed = 0;
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            const QRgb colour = from.pixel(x, y);
            if (colour != qRgb(255, 255, 255)) {
                ++*drawn;
                missed += !ColourNear(in, x, y, colour);
            }
        }
    }
    return missed;
}

void DrawingExportTest::PdfShowsThePngsPixelsWithinAPixel() {
    // Dots alone: a renderer's thin lines are its own.
    std::vector<DrawingEntry> entries{ActivationEntry{.Incr = 0.75}};
    for (std::int16_t i = 0; i < 3; ++i) {
        PassInputs pass = DefaultPass(i);
        pass.line_mode = LineMode::None;
        entries.emplace_back(pass);
    }
    // 600 x 450 units on as many pixels: the true shape is the window's.
    const DrawingView view = AxesView(entries, QSize(600, 450));
    const QString path = folder_.filePath("drawing.pdf");
    QCOMPARE(SavePdf(view, path), std::nullopt);
    QProcess pdftoppm;
    // Without smoothing, so that every pixel is one of the drawing's colours.
    pdftoppm.start("pdftoppm", {"-r", "96", "-aa", "no", "-aaVector", "no", "-png", "-singlefile",
                                path, folder_.filePath("page")});
    QVERIFY2(pdftoppm.waitForFinished(), "pdftoppm (poppler-utils) is needed");
    QCOMPARE(pdftoppm.exitCode(), 0);
    QCOMPARE(pdftoppm.readAllStandardError(), QByteArray());
    const QImage page = QImage(folder_.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    const QImage png = DrawingImage(view, 1);
    QCOMPARE(page.size(), png.size());
    int drawn_in_png = 0;
    int drawn_in_pdf = 0;
    const int missed_in_pdf = PixelsMissedIn(png, page, &drawn_in_png);
    const int missed_in_png = PixelsMissedIn(page, png, &drawn_in_pdf);
    // The axes and 3 x 181 dots.
    QVERIFY(drawn_in_png > 3000 && drawn_in_pdf > 3000);
    QCOMPARE(missed_in_pdf, 0);
    QCOMPARE(missed_in_png, 0);
}

void DrawingExportTest::FittedDrawingIsCentredInTrueShape() {
    QImage page(1000, 1000, QImage::Format_RGB32);
    page.fill(Qt::gray);
    QPainter painter(&page);
    RenderFitted(painter, AxesView(), page.rect());
    painter.end();
    // 600 x 450 in true shape, as wide as the page: 1000 x 750, from row 125 to 875, so the axes
    // cross at (310, 225) x 5/3.
    QCOMPARE(page.pixel(500, 100), QColor(Qt::gray).rgb());
    QCOMPARE(page.pixel(500, 880), QColor(Qt::gray).rgb());
    QCOMPARE(page.pixel(300, 130), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(100, 500), qRgb(0, 0, 0));
    QCOMPARE(page.pixel(517, 130), qRgb(0, 0, 0));
    QCOMPARE(page.pixel(517, 870), qRgb(0, 0, 0));
    QCOMPARE(page.pixel(100, 490), qRgb(255, 255, 255));
}

void DrawingExportTest::OverlayIsDrawnOverTheRecordInUserUnits() {
    DrawingView view = AxesView();
    view.overlay = [](QPainter& painter, const QTransform& user_to_device) {
        painter.fillRect(user_to_device.mapRect(QRectF(100, 150, 50, 75)), Qt::red);
    };
    const QImage image = DrawingImage(view, 2);
    // User (100, 150) is pixel (100, 100), (150, 225) is (150, 150); twice that.
    QCOMPARE(BoundsOf(image, kRedRgb), QRect(200, 200, 100, 100));
    // Over the horizontal axis, which still shows where the overlay leaves it: 4 rows from 298.
    QCOMPARE(image.pixel(250, 301), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(350, 299), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(250, 299), kRedRgb);
    QCOMPARE(surface_->View({}).overlay, nullptr);
}

void DrawingExportTest::FailedWriteLeavesTheOldFileAndSaysWhy_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("reason");
    QTest::addRow("missing folder") << "missing/deeper" << true << "la cartella";
    QTest::addRow("no permission") << "locked" << false << "non si hanno i permessi";
}

void DrawingExportTest::FailedWriteLeavesTheOldFileAndSaysWhy() {
    QFETCH(QString, folder);
    QFETCH(bool, writable);
    QFETCH(QString, reason);
    QDir base(folder_.path());
    QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    QString target = base.filePath(folder + "/drawing.png");
    const QByteArray old = "the drawing saved before";
    if (!writable) {
        QVERIFY(base.mkpath(folder));
        QVERIFY(WriteAll(target, old));
        // Only the folder is at fault: anyone may write the file.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadOther |
                                                  QFileDevice::WriteOther));
        QVERIFY(QFile::setPermissions(base.filePath(folder),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther));
    }
    std::optional<QString> failure;
    {
        AsUnprivilegedUser unprivileged;
        QVERIFY(unprivileged.Ready());
        failure = SavePng(AxesView(), 1, target);
        const auto svg = SaveSvg(AxesView(), target);
        const auto pdf = SavePdf(AxesView(), target);
        QVERIFY(svg && pdf);
        QCOMPARE(*svg, *failure);
        QCOMPARE(*pdf, *failure);
    }
    QVERIFY(failure);
    QVERIFY2(failure->contains(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath())),
             qPrintable(*failure));
    QVERIFY2(failure->contains(reason), qPrintable(*failure));
    if (!writable) {
        QCOMPARE(ReadAll(target), old);
        QCOMPARE(QDir(base.filePath(folder)).entryList(QDir::Files), QStringList{"drawing.png"});
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
}

void DrawingExportTest::DiskFullLeavesTheOldFileAndSaysSo() {
    // A full disk is a file system of its own, as small as can be: root can mount one.
    const QString disk = folder_.filePath("disk");
    QVERIFY(QDir().mkpath(disk));
    if (geteuid() != 0 ||
        mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=16k") != 0) {
        QSKIP("a small file system can be mounted only as root");
    }
    struct Unmount {
        QByteArray path;
        ~Unmount() { umount(path.constData()); }
    } unmount{disk.toLocal8Bit()};
    const QString target = disk + "/drawing.png";
    const QByteArray old = "the drawing saved before";
    QVERIFY(WriteAll(target, old));
    std::vector<DrawingEntry> passes{ActivationEntry{.Incr = 0.75}};
    for (std::int16_t i = 0; i < 12; ++i) {
        passes.emplace_back(DefaultPass(i));
    }
    const auto failure = SavePng(AxesView(passes, QSize(2000, 2000)), 2, target);
    QVERIFY(failure);
    QVERIFY2(failure->contains("il disco è pieno"), qPrintable(*failure));
    QVERIFY2(failure->contains(target), qPrintable(*failure));
    QCOMPARE(ReadAll(target), old);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::DrawingExportTest)
#include "drawing_export_test.moc"
