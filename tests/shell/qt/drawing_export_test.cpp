// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exports of the drawing, made from its vector record: a PNG at the window's pixels that is
// the retained picture pixel for pixel, a crisp PNG at four times, SVG and PDF in the drawing's
// true shape, the overlay drawn over the record, and failed writes that leave the old file and
// say why (this test also runs with QT_SCALE_FACTOR=2).
#include "shell/qt/drawing_export.h"

#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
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

// The rectangles and polylines of an SVG with the fill or stroke of the group around them.
struct SvgShape {
    QString element;
    QString colour;
    QRectF rect;     // rect
    QString points;  // polyline
};

struct SvgContents {
    QString view_box;
    QList<SvgShape> shapes;
};

SvgContents ParseSvg(const QByteArray& bytes) {
    SvgContents contents;
    QXmlStreamReader xml(bytes);
    QStringList colours{QString()};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attributes = xml.attributes();
            if (xml.name() == u"svg") {
                contents.view_box = attributes.value("viewBox").toString();
            } else if (xml.name() == u"g") {
                const QString fill = attributes.value("fill").toString();
                const QString stroke = attributes.value("stroke").toString();
                colours << (fill != "none" && !fill.isEmpty() ? fill : stroke);
            } else if (xml.name() == u"rect") {
                contents.shapes << SvgShape{
                    "rect",
                    colours.last(),
                    QRectF(attributes.value("x").toDouble(), attributes.value("y").toDouble(),
                           attributes.value("width").toDouble(),
                           attributes.value("height").toDouble()),
                    {}};
            } else if (xml.name() == u"polyline") {
                contents.shapes << SvgShape{
                    "polyline", colours.last(), {}, attributes.value("points").toString()};
            }
        } else if (xml.isEndElement() && xml.name() == u"g") {
            colours.removeLast();
        }
    }
    return contents;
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
    void PngAtFourTimesPutsAKnownPointOnItsPixels();
    void SvgHoldsTheDrawingInItsTrueShape();
    void PdfPageHasTheTrueShape();
    void FittedDrawingIsCentredInTrueShape();
    void OverlayIsDrawnOverTheRecordInUserUnits();
    void FailedWriteLeavesTheOldFileAndSaysWhy_data();
    void FailedWriteLeavesTheOldFileAndSaysWhy();
    void DiskFullLeavesTheOldFileAndSaysSo();

  private:
    // A surface of 600 x 300 pixels with a scale of 600 x 450 units: a unit is 1 pixel across
    // and 2/3 of a pixel down.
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
    f.Surface().SetDrawWidth(3);
    f.Surface().Line(-50, 500, 650, -20, Colour{255, 0, 255});
    const int ratio = int(f.Surface().PictureRatio());
    QCOMPARE(f.Surface().PictureRatio(), qreal(ratio));
    const QImage exported = DrawingImage(f.Surface().View(), ratio);
    QCOMPARE(exported.size(), QSize(600, 450) * ratio);
    QCOMPARE(exported, f.Surface().Picture().copy(exported.rect()));
    // Not an empty match: both hold the passes of three colours and the axes.
    QVERIFY(f.Count(f.Foreground()) > 1000 * ratio);
}

void DrawingExportTest::PngAtFourTimesPutsAKnownPointOnItsPixels() {
    surface_->resize(600, 450);
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->SetDrawWidth(2);
    surface_->PSet(100.5f, 200.25f, kNavy);
    surface_->SetDrawWidth(1);
    surface_->Line(0, 300, 600, 300, Colour{255, 0, 0});
    const QImage image = DrawingImage(surface_->View(), 4);
    QCOMPARE(image.size(), QSize(2400, 1800));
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

void DrawingExportTest::SvgHoldsTheDrawingInItsTrueShape() {
    surface_->SetDrawWidth(2);
    surface_->Line(0, 225, 600, 225, std::nullopt);
    surface_->PSet(300, 112.5f, kNavy);
    const QString path = folder_.filePath("drawing.svg");
    QCOMPARE(SaveSvg(surface_->View(), path), std::nullopt);
    const SvgContents svg = ParseSvg(ReadAll(path));
    // 600 x 300 pixels of 600 x 450 units: 600 x 450 when a unit is as long down as across.
    QCOMPARE(svg.view_box, QString("0 0 600 450"));
    QList<SvgShape> drawn;
    for (const SvgShape& shape : svg.shapes) {
        if (shape.colour != "#ffffff") {
            drawn << shape;
        }
    }
    QCOMPARE(drawn.size(), 2);
    QCOMPARE(drawn[0].element, QString("polyline"));
    QCOMPARE(drawn[0].colour, QString("#000000"));
    QCOMPARE(drawn[0].points.simplified(), QString("0,225 600,225"));
    QCOMPARE(drawn[1].element, QString("rect"));
    QCOMPARE(drawn[1].colour, QString("#000080"));
    // A square centred on the point, its side the pen's 2 pixels against the window's size.
    const QRectF dot = drawn[1].rect;
    QVERIFY(std::abs(dot.center().x() - 300) < 1e-3 && std::abs(dot.center().y() - 112.5) < 1e-3);
    QVERIFY(std::abs(dot.width() - dot.height()) < 1e-3);
    QVERIFY(std::abs(dot.width() - 2 * std::sqrt(1.5)) < 1e-3);
}

void DrawingExportTest::PdfPageHasTheTrueShape() {
    surface_->PSet(300, 225, kNavy);
    const QString path = folder_.filePath("drawing.pdf");
    QCOMPARE(SavePdf(surface_->View(), path), std::nullopt);
    const QByteArray pdf = ReadAll(path);
    QVERIFY(pdf.startsWith("%PDF"));
    // 600 x 450 pixels at 96 to the inch are 450 x 337.5 points, which the page takes rounded.
    const auto box = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")
                         .match(QString::fromLatin1(pdf));
    QVERIFY2(box.hasMatch(), pdf.left(2000).constData());
    QVERIFY(std::abs(box.captured(1).toDouble() - 450) < 0.5);
    QVERIFY(std::abs(box.captured(2).toDouble() - 337.5) <= 0.5);
}

void DrawingExportTest::FittedDrawingIsCentredInTrueShape() {
    surface_->SetDrawWidth(1);
    surface_->PSet(300, 225, kNavy);
    surface_->PSet(0, 0, Colour{255, 0, 0});
    QImage page(1000, 1000, QImage::Format_RGB32);
    page.fill(Qt::gray);
    QPainter painter(&page);
    RenderFitted(painter, surface_->View(), page.rect());
    painter.end();
    // 600 x 450 in true shape, as wide as the page: 1000 x 750, from row 125 to 875.
    QCOMPARE(page.pixel(500, 100), QColor(Qt::gray).rgb());
    QCOMPARE(page.pixel(500, 130), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(500, 500), kNavyRgb);
    QCOMPARE(page.pixel(0, 125), kRedRgb);
}

void DrawingExportTest::OverlayIsDrawnOverTheRecordInUserUnits() {
    surface_->SetDrawWidth(3);
    surface_->PSet(100, 150, kNavy);
    DrawingView view = surface_->View();
    view.overlay = [](QPainter& painter, const QTransform& user_to_device) {
        painter.fillRect(user_to_device.mapRect(QRectF(100, 150, 50, 75)), Qt::red);
    };
    const QImage image = DrawingImage(view, 2);
    // User (100, 150) is pixel (100, 100), (150, 225) is (150, 150); twice that.
    QCOMPARE(BoundsOf(image, kRedRgb), QRect(200, 200, 100, 100));
    // Over the dot, which still shows where the overlay leaves it.
    QCOMPARE(image.pixel(198, 198), kNavyRgb);
    QCOMPARE(surface_->View().overlay, nullptr);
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
    surface_->PSet(300, 225, kNavy);
    QDir base(folder_.path());
    QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    QString target = base.filePath(folder + "/drawing.png");
    const QByteArray old = "the drawing saved before";
    if (!writable) {
        QVERIFY(base.mkpath(folder));
        QVERIFY(WriteAll(target, old));
        QVERIFY(QFile::setPermissions(base.filePath(folder),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther));
    }
    std::optional<QString> failure;
    {
        AsUnprivilegedUser unprivileged;
        QVERIFY(unprivileged.Ready());
        failure = SavePng(surface_->View(), 1, target);
        const auto svg = SaveSvg(surface_->View(), target);
        const auto pdf = SavePdf(surface_->View(), target);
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
    surface_->resize(2000, 2000);
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(600);
    for (int i = 0; i < 600; i += 3) {
        surface_->Line(float(i), 0, 600 - float(i), 600, QBColor(i % 15));
    }
    const auto failure = SavePng(surface_->View(), 2, target);
    QVERIFY(failure);
    QVERIFY2(failure->contains("il disco è pieno"), qPrintable(*failure));
    QVERIFY2(failure->contains(target), qPrintable(*failure));
    QCOMPARE(ReadAll(target), old);
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::DrawingExportTest)
#include "drawing_export_test.moc"
