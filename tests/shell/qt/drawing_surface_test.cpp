// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The retained drawing surface: user scale, dots and lines of each pen width, clearing, growing
// with the window and trimmed once a resize settles, what it tells the exports, the overlay, and a
// picture that stays crisp at any device pixel ratio (this test also runs with QT_SCALE_FACTOR=2).
#include <QPainter>
#include <QTest>
#include <cmath>
#include <limits>

#include "shell/qt/adapter/drawing_surface.h"
#include "tests/shell/qt/picture_pixels.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

constexpr Colour kNavy{0, 0, 128};
// This is kNavy in the form QImage::pixel returns, with alpha ff in front and blue 128 as hex 80.
// Tests draw with one constant and search the picture for the other, so the two must change
// together.
constexpr QRgb kNavyRgb = 0xff000080;

// Counts the paint events that a widget receives, and what they painted.
class PaintCounter : public QObject {
  public:
    // The counter does not own the widget. Qt drops the filter when the counter is destroyed, so
    // one declared inside a test stops watching when that test returns.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;
    // The union of the regions repainted so far, in the widget's logical coordinates rather than
    // in the picture's device pixels.
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // Returning false passes the event on to the widget, which must still paint itself while
        // it is being counted.
        return false;
    }
};

}  // namespace

// Qt Test finds the tests through the private slots and runs init() and cleanup() around each one,
// and again for each row of a _data function. A test therefore starts with a new surface and
// cannot depend on what an earlier one drew. The columns a _data function adds must match, in name
// and type, what its test reads with QFETCH.
class DrawingSurfaceTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void ScaleReadsBackAsWrittenAndSpansTheClientArea();
    void CentimetresSetTheUnitsFromTheScreen();
    void DotIsAsWideAsThePenAndCentredOnThePoint_data();
    void DotIsAsWideAsThePenAndCentredOnThePoint();
    void LineIsAsWideAsThePen_data();
    void LineIsAsWideAsThePen();
    void WithoutAColourTheForegroundIsUsed();
    void ForegroundFollowsThePaletteWhereverItIsSet_data();
    void ForegroundFollowsThePaletteWhereverItIsSet();
    void ACopyOfThePictureKeepsWhatItShowed();
    void EveryDotIsRepaintedHoweverManyTilesADrawingTouches();
    void ClsErasesToTheBackground();
    void GrowingKeepsTheDrawingAndTheScale();
    void ShrinkingAndGrowingWhileResizingLosesNothing();
    void OnceAResizeSettlesThePictureFitsTheClientArea();
    void AWindowLargerThanThePictureShowsTheDrawingClipped();
    void ScreenShowsThePicturePixelForPixel();
    void BadNumbersDrawNothingAndKeepTheScale();
    void LineThatMissesTheClientAreaNeitherDrawsNorWaitsForARepaint_data();
    void LineThatMissesTheClientAreaNeitherDrawsNorWaitsForARepaint();
    void PenWidthIsHeldWithinOneToThree();
    void ViewPlacesTheDrawingAsTheScaleWasSet();
    void OverlayIsShownButNeverDrawnIntoThePicture();

  private:
    DrawingSurface* surface_ = nullptr;
    // Device pixels per logical pixel. Positions given in window pixels are multiplied by it
    // before they are looked up in the picture, whose pixels are device pixels.
    qreal ratio_ = 1;
    QRgb background_ = 0;
};

// The measurements wait until the window is exposed, because the pixel ratio belongs to the screen
// on which the window appears. The last check makes sure that the picture uses this same ratio, on
// which the pixel positions in the tests rest.
void DrawingSurfaceTest::init() {
    surface_ = new DrawingSurface;
    surface_->resize(600, 450);
    surface_->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface_));
    surface_->Cls();
    ratio_ = surface_->devicePixelRatioF();
    background_ = surface_->palette().color(QPalette::Window).rgb();
    QCOMPARE(surface_->PictureRatio(), ratio_);
}

void DrawingSurfaceTest::cleanup() {
    // The surface is freed here and not at the end of a test, because a failing QCOMPARE or
    // QVERIFY returns from the test at once.
    delete surface_;
}

void DrawingSurfaceTest::ScaleReadsBackAsWrittenAndSpansTheClientArea() {
    surface_->SetScaleMode(ScaleMode::User);
    surface_->SetScaleWidth(146367.359375f);
    surface_->SetScaleHeight(103920.828125f);
    QCOMPARE(surface_->ScaleWidth(), 146367.359375f);
    QCOMPARE(surface_->ScaleHeight(), 103920.828125f);

    // 1200 units across 600 pixels, 900 down 450: user (400, 300) is pixel (200, 150).
    surface_->SetScaleWidth(1200);
    // At half a pixel per unit, (400.5, 300.5) becomes (200.25, 150.25), which lies inside pixel
    // (200, 150) and not on its edge. A pen of width 1 gives one pixel at ratio 1 and a block of
    // four at ratio 2, hence the count of ratio squared.
    surface_->SetScaleHeight(900);
    surface_->SetDrawWidth(1);
    surface_->PSet(400.5f, 300.5f, kNavy);
    int count = 0;
    const QRect dot = BoundsOf(surface_->Picture(), kNavyRgb, &count);
    QCOMPARE(dot.topLeft(), QPoint(200, 150) * ratio_);
    QCOMPARE(count, int(ratio_ * ratio_));
}

void DrawingSurfaceTest::CentimetresSetTheUnitsFromTheScreen() {
    surface_->SetScaleMode(ScaleMode::Centimetres);
    // Pixels divided by dots per inch give inches, and 2.54 turns these into centimetres. At 96
    // dots per inch, 600 pixels are 6.25 inches, or 15.875 centimetres.
    QCOMPARE(surface_->ScaleWidth(), float(600.0 / surface_->logicalDpiX() * 2.54));
    QCOMPARE(surface_->ScaleHeight(), float(450.0 / surface_->logicalDpiY() * 2.54));
}

void DrawingSurfaceTest::DotIsAsWideAsThePenAndCentredOnThePoint_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    // Three widths at two points make six rows. The points mix fractional, whole and half
    // coordinates, so that rounding is tried in different positions.
    for (int width : {1, 2, 3}) {
        for (auto [x, y] : {std::pair{334.66f, 189.78f}, std::pair{10.0f, 440.5f}}) {
            QTest::addRow("width %d at %g,%g", width, x, y) << width << x << y;
        }
    }
}

void DrawingSurfaceTest::DotIsAsWideAsThePenAndCentredOnThePoint() {
    QFETCH(int, width);
    QFETCH(float, x);
    QFETCH(float, y);
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->SetDrawWidth(width);
    surface_->PSet(x, y, kNavy);

    int count = 0;
    const QRect dot = BoundsOf(surface_->Picture(), kNavyRgb, &count);
    const int side = int(width * ratio_);
    QCOMPARE(dot.size(), QSize(side, side));
    // The bounding box alone would also fit a hollow or ragged dot. Requiring side * side coloured
    // pixels within it proves a solid square: width 3 at ratio 2 must give 36 pixels in a box of 6
    // by 6.
    QCOMPARE(count, side * side);
    // Its centre lies within half a pixel of the point.
    const QPointF centre = QRectF(dot).center() / ratio_;
    // The centre is taken through QRectF because QRect::center() rounds to whole pixels. For a dot
    // covering pixels 10 and 11, QRectF gives 11.0, the true middle, where QRect would give 10.
    // Dividing by the ratio brings it back to the units of x and y.
    QVERIFY2(std::abs(centre.x() - x) <= 0.5 && std::abs(centre.y() - y) <= 0.5,
             qPrintable(QString("centre %1,%2").arg(centre.x()).arg(centre.y())));
}

void DrawingSurfaceTest::LineIsAsWideAsThePen_data() {
    QTest::addColumn<int>("width");
    for (int width : {1, 2, 3}) {
        QTest::addRow("width %d", width) << width;
    }
}

void DrawingSurfaceTest::LineIsAsWideAsThePen() {
    QFETCH(int, width);
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->SetDrawWidth(width);
    surface_->Line(310, 0, 310, 450, kNavy);
    const QRect band = BoundsOf(surface_->Picture(), kNavyRgb);
    QCOMPARE(band.width(), int(width * ratio_));
    // QRect::right() and bottom() name the last pixel inside the rectangle, hence the - 1. At
    // ratio 1 a pen of width 1 may fill column 309 or column 310, the two that touch x = 310.
    QVERIFY(band.left() <= 310 * ratio_ && band.right() >= 310 * ratio_ - 1);
    // From the top edge of the client area to its bottom edge.
    QCOMPARE(band.top(), 0);
    QVERIFY(band.bottom() >= 450 * ratio_ - 1);
}

void DrawingSurfaceTest::WithoutAColourTheForegroundIsUsed() {
    QPalette palette = surface_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
    surface_->setPalette(palette);
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->SetDrawWidth(2);
    // An empty optional leaves the choice of colour to the surface, which must then take
    // WindowText from the palette set above.
    surface_->PSet(100, 100, std::nullopt);
    surface_->Line(0, 225, 600, 225, std::nullopt);
    const QImage& picture = surface_->Picture();
    QCOMPARE(picture.pixel(QPoint(100, 100) * ratio_), qRgb(0, 128, 0));
    QCOMPARE(picture.pixel(QPoint(300, 225) * ratio_), qRgb(0, 128, 0));
}

void DrawingSurfaceTest::ForegroundFollowsThePaletteWhereverItIsSet_data() {
    QTest::addColumn<bool>("on_window");
    QTest::addColumn<bool>("inactive_differs");
    QTest::addRow("on the surface") << false << false;
    QTest::addRow("on its window") << true << false;
    QTest::addRow("on its window, another colour when inactive") << true << true;
}

// The foreground of a dot is kept between palette changes; every change, on the surface or
// inherited from its window, must reach the next dot, and a palette whose colour depends on the
// window's being active draws in the colour of the moment.
void DrawingSurfaceTest::ForegroundFollowsThePaletteWhereverItIsSet() {
    QFETCH(bool, on_window);
    QFETCH(bool, inactive_differs);
    QWidget window;
    // This test needs a surface with a parent, since surface_ is itself a window and has none to
    // inherit a palette from. The window owns the surface and deletes it.
    auto* surface = new DrawingSurface(&window);
    window.resize(600, 450);
    surface->resize(600, 450);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    surface->SetScaleWidth(600);
    surface->SetScaleHeight(450);
    QWidget& holder = on_window ? window : *surface;
    const qreal ratio = surface->PictureRatio();
    float x = 100;
    for (const QColor& colour : {QColor(0, 128, 0), QColor(128, 0, 0)}) {
        QPalette palette = holder.palette();
        palette.setColor(QPalette::WindowText, colour);
        if (inactive_differs) {
            // The call before this one sets the colour for all colour groups, and this one then
            // replaces it for the inactive group alone. Which of the two is current depends on
            // whether the window is active when the test runs.
            palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
        }
        holder.setPalette(palette);
        surface->PSet(x, 100, std::nullopt);
        // palette() answers for the surface's present state, so the expected colour is right
        // whether or not the window was given focus.
        const QRgb expected = surface->palette().color(QPalette::WindowText).rgb();
        // Where the groups agree, the palette must already hold the new colour. Without this
        // check, a change that never reached the surface would compare one stale colour with
        // another and pass.
        QVERIFY(inactive_differs || expected == colour.rgb());
        QCOMPARE(surface->Picture().pixel(QPoint(int(x), 100) * ratio), expected);
        // The next dot goes on untouched pixels, at x = 150 after x = 100, so the first dot cannot
        // be mistaken for it.
        x += 50;
    }
}

// A dot goes straight into the picture's pixels, which a copy handed out before must not see.
void DrawingSurfaceTest::ACopyOfThePictureKeepsWhatItShowed() {
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->SetDrawWidth(1);
    surface_->PSet(100, 100, kNavy);
    // Copies of a QImage share one pixel buffer until one of them is written to through QImage's
    // own calls. The second dot must therefore make the surface's picture part from this copy
    // before it changes any pixel.
    const QImage copy = surface_->Picture();
    surface_->PSet(200, 100, kNavy);
    QCOMPARE(copy.pixel(QPoint(100, 100) * ratio_), kNavyRgb);
    QCOMPARE(copy.pixel(QPoint(200, 100) * ratio_), background_);
    QCOMPARE(surface_->Picture().pixel(QPoint(200, 100) * ratio_), kNavyRgb);
}

// The tiles that a drawing starts to wait on are handed to Qt after the first ones, together:
// the repaint must still cover every pixel drawn, by dots on tiles far apart and by a line.
void DrawingSurfaceTest::EveryDotIsRepaintedHoweverManyTilesADrawingTouches() {
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    PaintCounter paints(surface_);
    // Repaints still pending from init() are delivered first and then forgotten, so that the
    // region gathered afterwards comes from the drawing below.
    QCoreApplication::processEvents();
    paints.painted = QRegion();
    for (int width : {1, 2, 3}) {
        surface_->SetDrawWidth(width);
        for (int i = 0; i < 12; ++i) {
            // The steps of 47 and 33 spread twelve dots from (25, 30) to (542, 393), before the
            // shift of 5, 10 or 15 down that keeps the three pen widths apart. No events run in
            // these loops, so the repaints pile up together.
            surface_->PSet(25.0f + 47 * i, 30.0f + 33 * i + 5 * width, kNavy);
        }
    }
    surface_->Line(590, 10, 400, 440, kNavy);
    QRegion drawn;
    const QImage& picture = surface_->Picture();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == kNavyRgb) {
                // Device pixels are brought back to logical ones, in which paint regions are
                // measured. At ratio 2, columns 50 and 51 both become 25.
                drawn += QRect(QPoint(int(x / ratio_), int(y / ratio_)), QSize(1, 1));
            }
        }
    }
    // An empty region would satisfy the next check without any repaint at all.
    QVERIFY(!drawn.isEmpty());
    // The macro keeps the event loop running until the condition holds or its time runs out. The
    // painted region may be larger than what was drawn, but it must contain all of it.
    QTRY_VERIFY(paints.painted.intersected(drawn) == drawn);
}

void DrawingSurfaceTest::ClsErasesToTheBackground() {
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->SetDrawWidth(3);
    surface_->Line(0, 0, 600, 450, kNavy);
    surface_->Cls();
    int count = 0;
    BoundsOf(surface_->Picture(), background_, &count);
    // The count of background pixels must equal the area of the whole picture, so one pixel left
    // over from the line is enough to fail.
    QCOMPARE(count, surface_->Picture().width() * surface_->Picture().height());
}

void DrawingSurfaceTest::GrowingKeepsTheDrawingAndTheScale() {
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->SetDrawWidth(1);
    surface_->PSet(590, 440, kNavy);
    surface_->resize(900, 700);

    const QImage& picture = surface_->Picture();
    // The picture may be larger than the client area for a while, so only a lower bound is
    // checked. No events are processed after the resize, which means that the growth must already
    // be complete when resize() returns.
    QVERIFY(picture.width() >= 900 * ratio_ && picture.height() >= 700 * ratio_);
    QCOMPARE(picture.pixel(QPoint(590, 440) * ratio_), kNavyRgb);
    QCOMPARE(picture.pixel(QPoint(800, 600) * ratio_), background_);
    // The scale follows the size only when it is set again.
    QCOMPARE(surface_->ScaleWidth(), 600.0f);
    surface_->PSet(100, 100, Colour{255, 0, 0});
    QCOMPARE(picture.pixel(QPoint(100, 100) * ratio_), qRgb(255, 0, 0));
    // Setting the width again spreads 600 units over 900 pixels, or 1.5 pixels per unit, so x =
    // 100 moves to pixel 150. The height is not set again, and y = 100 stays at pixel 100.
    surface_->SetScaleWidth(600);
    surface_->PSet(100, 100, Colour{0, 255, 0});
    QCOMPARE(picture.pixel(QPoint(150, 100) * ratio_), qRgb(0, 255, 0));
}

void DrawingSurfaceTest::ShrinkingAndGrowingWhileResizingLosesNothing() {
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->PSet(500, 400, kNavy);
    surface_->resize(200, 100);
    // The dot at (500, 400) lies outside the window while it measures 200 by 100. The event loop
    // does not run between the two resizes, so the picture has no chance to be trimmed.
    surface_->resize(600, 450);
    QCOMPARE(surface_->Picture().pixel(QPoint(500, 400) * ratio_), kNavyRgb);
}

void DrawingSurfaceTest::OnceAResizeSettlesThePictureFitsTheClientArea() {
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->PSet(100, 100, kNavy);
    QTRY_COMPARE(surface_->Picture().size(), QSize(600, 450) * ratio_);
    const qsizetype fitting = surface_->Picture().sizeInBytes();
    // Four bytes per pixel and no slack: 600 by 450 at ratio 1 is 1,080,000 bytes. The large size
    // below needs at least 48,000,000, so a picture that was never trimmed is plainly told apart.
    QCOMPARE(fitting, qsizetype(600 * ratio_) * qsizetype(450 * ratio_) * 4);
    surface_->resize(4000, 3000);
    QCoreApplication::processEvents();
    QVERIFY(surface_->Picture().sizeInBytes() >=
            qsizetype(4000 * ratio_) * qsizetype(3000 * ratio_) * 4);
    surface_->resize(600, 450);
    // Trimmed a moment after the last resize; what is drawn keeps its place.
    QTRY_COMPARE(surface_->Picture().sizeInBytes(), fitting);
    QCOMPARE(surface_->Picture().pixel(QPoint(100, 100) * ratio_), kNavyRgb);
    // What lay beyond the trimmed picture is background when the window grows again.
    surface_->PSet(590, 440, kNavy);
    surface_->resize(300, 200);
    // Waiting here lets the trim happen before the window grows, and the trim is what discards the
    // dot at (590, 440). Without the wait the dot would survive, as it does when a window shrinks
    // and grows in one go.
    QTRY_COMPARE(surface_->Picture().size(), QSize(300, 200) * ratio_);
    surface_->resize(600, 450);
    QTRY_COMPARE(surface_->Picture().size(), QSize(600, 450) * ratio_);
    QCOMPARE(surface_->Picture().pixel(QPoint(590, 440) * ratio_), background_);
}

void DrawingSurfaceTest::AWindowLargerThanThePictureShowsTheDrawingClipped() {
    // The surface inside a window of ordinary size, so that the platform's own buffer stays
    // small: only the surface's picture is measured here.
    QWidget window;
    window.resize(600, 450);
    auto* surface = new DrawingSurface(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    surface->resize(600, 450);
    surface->SetScaleWidth(600);
    surface->SetScaleHeight(450);
    surface->PSet(10, 10, kNavy);
    surface->resize(30000, 30000);
    QCoreApplication::processEvents();
    const QImage& picture = surface->Picture();
    QVERIFY(picture.width() <= DrawingSurface::kLargestSide);
    QVERIFY(qsizetype(picture.width()) * picture.height() <= DrawingSurface::kLargestPixels);
    // The lower bound keeps the limit from being met by giving up: a request for 900 million
    // pixels must still yield a picture of more than half the largest size allowed.
    QVERIFY(qsizetype(picture.width()) * picture.height() > DrawingSurface::kLargestPixels / 2);
    QCOMPARE(picture.pixel(QPoint(10, 10) * ratio_), kNavyRgb);
    // Drawing beyond the picture draws nothing and fails nowhere; the screen shows background.
    surface->SetScaleWidth(30000);
    surface->SetScaleHeight(30000);
    surface->PSet(29990, 29990, kNavy);
    surface->Line(0, 29000, 30000, 29000, kNavy);
    // The scale now has one unit per pixel, so the point at (29990, 29990) falls on pixel (90, 90)
    // of this grab. That pixel shows background because the picture does not reach so far.
    const QImage corner = surface->grab(QRect(29900, 29900, 100, 100)).toImage();
    QCOMPARE(corner.pixel(QPoint(90, 90) * ratio_), background_);
    surface->resize(600, 450);
    QTRY_COMPARE(surface->Picture().size(), QSize(600, 450) * ratio_);
}

void DrawingSurfaceTest::ScreenShowsThePicturePixelForPixel() {
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    for (int width : {1, 2, 3}) {
        surface_->SetDrawWidth(width);
        // The slight slope and the fractional ends would produce blended pixels if the pen were
        // smoothed, for instance from y = 30.3 to y = 40.7 with a pen of width 1.
        surface_->Line(20, 30.3f * width, 580, 40.7f * width, Colour{128, 0, 128});
        surface_->PSet(100.25f * width, 300.75f, Colour{0, 128, 128});
    }
    // QImage's comparison takes the pixel format into account, so the grab is brought to 32-bit
    // RGB before it is compared with the picture.
    QImage shown = surface_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown.size(), QSize(600, 450) * ratio_);
    // The picture may still be larger than the client area here, so only the part that the window
    // shows is compared.
    QCOMPARE(shown, surface_->Picture().copy(QRect(QPoint(0, 0), shown.size())));
    // Only the drawn colours and the background: no blended pixels at the edges.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            QVERIFY(pixel == background_ || pixel == qRgb(128, 0, 128) ||
                    pixel == qRgb(0, 128, 128));
        }
    }
}

void DrawingSurfaceTest::BadNumbersDrawNothingAndKeepTheScale() {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kHuge = std::numeric_limits<float>::max();
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    // Zero, a negative number, NaN and infinity must each be refused, leaving the last good scale
    // in force.
    for (float bad : {0.0f, -1.0f, kNaN, std::numeric_limits<float>::infinity()}) {
        surface_->SetScaleWidth(bad);
        surface_->SetScaleHeight(bad);
    }
    QCOMPARE(surface_->ScaleWidth(), 600.0f);
    QCOMPARE(surface_->ScaleHeight(), 450.0f);

    surface_->SetDrawWidth(1);
    surface_->PSet(kNaN, 10, kNavy);
    surface_->PSet(kHuge, -kHuge, kNavy);
    surface_->Line(kNaN, 0, 10, 10, kNavy);
    // The two ends are twice the largest float apart, a distance that overflows to infinity in
    // float arithmetic. The line must still draw nothing, because it stands far to the right of
    // the client area.
    surface_->Line(kHuge, kHuge, kHuge, -kHuge, kNavy);
    QCOMPARE(BoundsOf(surface_->Picture(), kNavyRgb), QRect());

    // A line from far outside still shows where it crosses the client area.
    surface_->Line(-kHuge, 10.5f, kHuge, 10.5f, kNavy);
    int count = 0;
    const QRect band = BoundsOf(surface_->Picture(), kNavyRgb, &count);
    // With a pen of width 1 at y = 10.5, the band is row 10 at ratio 1, and rows 20 and 21 at
    // ratio 2. It must run unbroken across the full width of the picture, although both ends lie
    // at the limits of float.
    QCOMPARE(band, QRect(0, int(10 * ratio_), surface_->Picture().width(), int(ratio_)));
    QCOMPARE(count, band.width() * band.height());
}

void DrawingSurfaceTest::LineThatMissesTheClientAreaNeitherDrawsNorWaitsForARepaint_data() {
    constexpr float kHuge = std::numeric_limits<float>::max();
    QTest::addColumn<int>("width");
    QTest::addColumn<QLineF>("line");
    for (int width : {1, 3}) {
        QTest::addRow("pen %d, above, from far outside", width)
            << width << QLineF(-kHuge, -40, kHuge, -30);
        // The ends are (-kHuge, 0) and (0, -kHuge), so the rectangle around the line reaches the
        // corner of the client area while the line itself passes far from it. Comparing rectangles
        // alone could take this for a hit.
        QTest::addRow("pen %d, past the corner, from far outside", width)
            << width << QLineF(-kHuge, 0, 0, -kHuge);
        // Halfway down its immense length the line is near x = 675, beyond the right edge at 600,
        // so it stays outside at the heights that the window covers.
        QTest::addRow("pen %d, beside, far down", width)
            << width << QLineF(650, -kHuge, 700, kHuge);
        // Even at its nearest, x = -8, a pen of width 3 reaches less than two pixels to either
        // side and so stays left of the edge.
        QTest::addRow("pen %d, near the left edge", width) << width << QLineF(-20, 10, -8, 400);
    }
}

void DrawingSurfaceTest::LineThatMissesTheClientAreaNeitherDrawsNorWaitsForARepaint() {
    QFETCH(int, width);
    QFETCH(QLineF, line);
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->SetDrawWidth(width);
    PaintCounter paints(surface_);
    // Paint events left over from init() must be delivered before the count is set to zero, or
    // they would be blamed on the line.
    QCoreApplication::processEvents();
    paints.count = 0;
    const QImage before = surface_->Picture();

    surface_->Line(line.x1(), line.y1(), line.x2(), line.y2(), kNavy);
    QCoreApplication::processEvents();
    QCOMPARE(surface_->Picture(), before);
    QCOMPARE(paints.count, 0);
    // A line that crosses the client area does wait for one.
    surface_->Line(0, 100, 600, 100, kNavy);
    // This shows that the counter does see repaints, without which the zero above would prove
    // nothing.
    QTRY_VERIFY(paints.count > 0);
}

void DrawingSurfaceTest::PenWidthIsHeldWithinOneToThree() {
    surface_->SetScaleWidth(600);
    surface_->SetScaleHeight(450);
    surface_->SetDrawWidth(-5);
    surface_->PSet(100, 100, kNavy);
    QCOMPARE(BoundsOf(surface_->Picture(), kNavyRgb).width(), int(ratio_));
    // The first dot is erased because the second is drawn at the same point, and the bounds must
    // measure the new one alone.
    surface_->Cls();
    surface_->SetDrawWidth(99);
    surface_->PSet(100, 100, kNavy);
    QCOMPARE(BoundsOf(surface_->Picture(), kNavyRgb).width(), int(3 * ratio_));
}

// The exports place the passes as the screen placed them: against the client area that the
// scale was set for, whatever the window's size since.
void DrawingSurfaceTest::ViewPlacesTheDrawingAsTheScaleWasSet() {
    surface_->SetScaleWidth(1200);
    surface_->SetScaleHeight(900);
    surface_->resize(800, 500);
    // 600 pixels over 1200 units and 450 over 900 both give 0.5, still reckoned from the size
    // before the resize. The outer parentheses keep the commas inside the braces from splitting
    // the macro's arguments.
    QCOMPARE(surface_->Scale(), (UserScale{1200, 900, 0.5, 0.5}));
    const DrawingView view = surface_->View({});
    QCOMPARE(view.size, QSize(800, 500));
    QCOMPARE(view.scale_basis, QSize(600, 450));
    QCOMPARE(view.background.rgb(), background_);
    QCOMPARE(view.dots_per_inch, double(surface_->logicalDpiX()));
    surface_->SetScaleWidth(400);
    // Only the width was set again, so only the width of the basis takes the new client area: 800
    // now, with 450 kept from the earlier call.
    QCOMPARE(surface_->View({}).scale_basis, QSize(800, 450));
}

void DrawingSurfaceTest::OverlayIsShownButNeverDrawnIntoThePicture() {
    surface_->SetScaleWidth(1200);
    surface_->SetScaleHeight(900);
    const QImage before = surface_->Picture();
    // A red square over user (200, 200) to (400, 400): pixels 100 to 200.
    surface_->SetOverlay([](QPainter& painter, const QTransform& user_to_device) {
        // The transform handed to the overlay carries the scale of half a pixel per unit, so the
        // callback can work in user units and still land where the drawing does.
        painter.fillRect(user_to_device.mapRect(QRectF(200, 200, 200, 200)), Qt::red);
    });
    QImage shown = surface_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(QPoint(150, 150) * ratio_), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(QPoint(250, 150) * ratio_), background_);
    QCOMPARE(surface_->Picture(), before);
    // An empty function removes the overlay, and the next grab must show background where the
    // square was.
    surface_->SetOverlay({});
    shown = surface_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(QPoint(150, 150) * ratio_), background_);
}

}  // namespace catena

// The moc file is included after this because a class with Q_OBJECT is defined in a source file
// and not in a header. Its generated code needs the full class definition above it.
CATENA_QT_TEST_MAIN(catena::DrawingSurfaceTest)
#include "drawing_surface_test.moc"
