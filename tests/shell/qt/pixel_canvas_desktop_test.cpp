// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixel canvas drawn with the calls that the desktop's drawing surface draws: its dots are
// the surface's pixels, one for one, and each line's pixels lie within a pixel of the surface's
// (this test also runs with QT_SCALE_FACTOR=2).
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "construction/segment_record.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "plot/plot_window.h"
#include "shell/pixel_canvas.h"
#include "shell/qt/adapter/drawing_surface.h"
#include "shell/recording_runtime.h"
#include "tests/shell/qt/qt_test_main.h"

namespace catena {
namespace {

Colour ColourOf(QRgb rgb) {
    return {std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))};
}

// The calls of a plot window activated and asked for its first-level lines, as the trace tool
// records them.
std::vector<RecordedCall> PassCalls() {
    RecordingRuntime runtime(kForm4Layout);
    const double Incr = 0.75;
    const SegmentRecord segments = DefaultSegments();
    std::int16_t Miocolor = 0;
    PlotWindow window(runtime, Incr, segments, Miocolor);
    window.Form_Activate();
    window.Command4_Click();
    return runtime.calls;
}

using PixelSet = std::set<std::pair<int, int>>;

// Whether every pixel of one set has a pixel of the other at most one pixel away, across, down
// or both. On the picture's outermost pixels that pixel may lie beyond the picture, where neither
// draws: there, one within two pixels will do.
bool WithinOnePixel(const PixelSet& from, const PixelSet& to, QSize picture) {
    const auto near = [&](std::pair<int, int> pixel, int reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (to.contains({pixel.first + dx, pixel.second + dy})) {
                    return true;
                }
            }
        }
        return false;
    };
    return std::all_of(from.begin(), from.end(), [&](const std::pair<int, int>& pixel) {
        const bool outermost = pixel.first == 0 || pixel.second == 0 ||
                               pixel.first == picture.width() - 1 ||
                               pixel.second == picture.height() - 1;
        return near(pixel, 1) || (outermost && near(pixel, 2));
    });
}

}  // namespace

class PixelCanvasDesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void DotsOfAPassAreTheDesktopsPixels();
    void DotsAnywhereAreTheDesktopsPixels();
    void LinesLieWithinAPixelOfTheDesktops();

  private:
    // The surface and a canvas of its picture's size, cleared, with the user scale given.
    void Start(float width, float height);
    void Dot(float x, float y, std::optional<Colour> colour);
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour);
    void Width(int width);
    // The pixels where the picture and the canvas differ.
    int Differing() const;
    // The pixels of the picture, and of the canvas, that are not the background.
    PixelSet PictureInk() const;
    PixelSet CanvasInk() const;

    DrawingSurface* surface_ = nullptr;
    std::optional<PixelCanvas> canvas_;
    qreal ratio_ = 1;
    int side_ = 1;
    Colour background_;
};

void PixelCanvasDesktopTest::init() {
    surface_ = new DrawingSurface;
    surface_->resize(707, 452);
    surface_->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface_));
    ratio_ = surface_->devicePixelRatioF();
    background_ = ColourOf(surface_->Background().rgb());
}

void PixelCanvasDesktopTest::cleanup() {
    delete surface_;
    canvas_.reset();
}

void PixelCanvasDesktopTest::Start(float width, float height) {
    surface_->Cls();
    surface_->SetScaleWidth(width);
    surface_->SetScaleHeight(height);
    const QImage& picture = surface_->Picture();
    canvas_.emplace(picture.width(), picture.height(), background_);
    QCOMPARE(canvas_->Width(), picture.width());
    QCOMPARE(canvas_->Height(), picture.height());
    Width(1);
}

void PixelCanvasDesktopTest::Width(int width) {
    surface_->SetDrawWidth(width);
    side_ = DotSide(std::clamp(width, 1, 3), ratio_);
}

void PixelCanvasDesktopTest::Dot(float x, float y, std::optional<Colour> colour) {
    surface_->PSet(x, y, colour);
    const QPointF at = Place(surface_->Scale(), x, y, ratio_, ratio_);
    canvas_->Dot(at.x(), at.y(), side_, colour.value_or(ColourOf(surface_->Foreground().rgb())));
}

void PixelCanvasDesktopTest::Line(float x1, float y1, float x2, float y2,
                                  std::optional<Colour> colour) {
    surface_->Line(x1, y1, x2, y2, colour);
    const UserScale& scale = surface_->Scale();
    const QPointF from = Place(scale, x1, y1, ratio_, ratio_);
    const QPointF to = Place(scale, x2, y2, ratio_, ratio_);
    canvas_->Line(from.x(), from.y(), to.x(), to.y(), side_,
                  colour.value_or(ColourOf(surface_->Foreground().rgb())));
}

int PixelCanvasDesktopTest::Differing() const {
    const QImage& picture = surface_->Picture();
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            differing += ColourOf(picture.pixel(x, y)) != canvas_->At(x, y);
        }
    }
    return differing;
}

PixelSet PixelCanvasDesktopTest::PictureInk() const {
    const QImage& picture = surface_->Picture();
    PixelSet ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (ColourOf(picture.pixel(x, y)) != background_) {
                ink.emplace(x, y);
            }
        }
    }
    return ink;
}

PixelSet PixelCanvasDesktopTest::CanvasInk() const {
    PixelSet ink;
    for (int y = 0; y < canvas_->Height(); ++y) {
        for (int x = 0; x < canvas_->Width(); ++x) {
            if (canvas_->At(x, y) != background_) {
                ink.emplace(x, y);
            }
        }
    }
    return ink;
}

void PixelCanvasDesktopTest::DotsOfAPassAreTheDesktopsPixels() {
    Start(600, 450);
    int dots = 0;
    for (const RecordedCall& call : PassCalls()) {
        using Kind = RecordedCall::Kind;
        if (call.kind == Kind::Scale) {
            QCOMPARE(call.x1, 600.0f);
            QCOMPARE(call.y1, 450.0f);
        } else if (call.kind == Kind::Width) {
            Width(call.width);
        } else if (call.kind == Kind::PSet) {
            Dot(call.x1, call.y1, call.colour);
            ++dots;
        }
    }
    QCOMPARE(dots, 2 * 181 * 6);  // the activation's pass and the one with lines
    QVERIFY(PictureInk().size() > 1000);
    QCOMPARE(Differing(), 0);
}

// Every pen, at points all over the client area and beyond its edges, at fractions of a pixel
// and on pixels' edges, in the pass's palette.
void PixelCanvasDesktopTest::DotsAnywhereAreTheDesktopsPixels() {
    Start(707, 452);  // a unit a pixel: points on whole and half pixels
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-3, 710);
    std::uniform_real_distribution<float> down(-3, 455);
    for (int width = 1; width <= 3; ++width) {
        Width(width);
        for (int i = 0; i < 3000; ++i) {
            Dot(across(random), down(random), QBColor(i % 16));
        }
        for (float x = -2; x <= 709; x += 0.5f) {
            Dot(x, x * 0.6f, QBColor(width + 8));
        }
    }
    QCOMPARE(Differing(), 0);

    Start(600, 450);  // 707/600 pixels a unit across, 452/450 down
    for (int width = 1; width <= 3; ++width) {
        Width(width);
        for (int i = 0; i < 3000; ++i) {
            Dot(across(random) * 0.85f, down(random), QBColor(i % 16));
        }
    }
    QCOMPARE(Differing(), 0);
}

// Each line alone, with each pen: across the area at every slope, along the axes, short ones,
// one of no length, and lines that start or end beyond the edges or far away.
void PixelCanvasDesktopTest::LinesLieWithinAPixelOfTheDesktops() {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-50, 650);
    std::uniform_real_distribution<float> down(-50, 500);
    std::vector<std::array<float, 4>> lines{{310, 0, 310, 450},
                                            {0, 225, 600, 225},
                                            {0, 0, 600, 450},
                                            {600, 0, 0, 450},
                                            {100.3f, 50.7f, 101.2f, 52.9f},
                                            {200, 200, 200, 200},
                                            {-1e6f, 100, 1e6f, 300},
                                            {300, -1e9f, 310, 1e9f},
                                            {10.5f, 440, 590.5f, 449.9f}};
    for (int i = 0; i < 150; ++i) {
        lines.push_back({across(random), down(random), across(random), down(random)});
    }
    int compared = 0;
    long same = 0;  // pixels of both
    long all = 0;   // pixels of the line that has more
    for (int width = 1; width <= 3; ++width) {
        for (const auto& [x1, y1, x2, y2] : lines) {
            Start(600, 450);
            Width(width);
            Line(x1, y1, x2, y2, Colour{0, 0, 128});
            const PixelSet desktop = PictureInk();
            const PixelSet canvas = CanvasInk();
            const QSize size = surface_->Picture().size();
            QVERIFY2(WithinOnePixel(canvas, desktop, size) && WithinOnePixel(desktop, canvas, size),
                     qPrintable(QString("width %1, line %2,%3 to %4,%5: %6 pixels here, %7 there")
                                    .arg(width)
                                    .arg(x1)
                                    .arg(y1)
                                    .arg(x2)
                                    .arg(y2)
                                    .arg(canvas.size())
                                    .arg(desktop.size())));
            compared += !desktop.empty();
            same += std::count_if(canvas.begin(), canvas.end(),
                                  [&](const auto& pixel) { return desktop.contains(pixel); });
            all += std::max(canvas.size(), desktop.size());
        }
    }
    QVERIFY(compared > 400);
    // Most pixels are the same: a line's sides fall on the same pixels, but where one rounds a
    // pixel's centre on an edge or a step of the walk the other way.
    QVERIFY2(same >= 0.95 * all, qPrintable(QString("%1 of %2 the same").arg(same).arg(all)));
}

}  // namespace catena

CATENA_QT_TEST_MAIN(catena::PixelCanvasDesktopTest)
#include "pixel_canvas_desktop_test.moc"
