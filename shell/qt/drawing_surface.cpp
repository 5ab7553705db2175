#include "shell/qt/drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "shell/qt/drawing_raster.h"
#include "shell/qt/twips.h"

namespace catena {
namespace {

constexpr double kCentimetresPerInch = 2.54;

bool IsUsableExtent(float extent) {
    return std::isfinite(extent) && extent > 0;
}

// The size held within the picture's bounds, each side shrunk by the same factor when the whole
// would take too much.
QSize WithinBounds(QSize wanted) {
    QSize held =
        wanted.boundedTo(QSize(DrawingSurface::kLargestSide, DrawingSurface::kLargestSide));
    const double pixels = double(held.width()) * held.height();
    if (pixels > DrawingSurface::kLargestPixels) {
        const double shrink = std::sqrt(DrawingSurface::kLargestPixels / pixels);
        held = QSize(int(held.width() * shrink), int(held.height() * shrink));
    }
    return held;
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize_settled_.setSingleShot(true);
    resize_settled_.setInterval(kResizeSettleMilliseconds);
    connect(&resize_settled_, &QTimer::timeout, this, [this] { CoverClientArea(Fit::Trim); });
    // Until a form sets its scale, a unit is a twip, as for any window of the runtime.
    const double x = logicalDpiX() / kTwipsPerInch;
    const double y = logicalDpiY() / kTwipsPerInch;
    SetScale({static_cast<float>(width() / x), static_cast<float>(height() / y), x, y});
    CoverClientArea(Fit::Trim);
}

void DrawingSurface::SetScale(const UserScale& scale) {
    scale_ = scale;
    record_.SetScale(scale);
}

void DrawingSurface::SetScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::Centimetres) {
        const double x = logicalDpiX() / kCentimetresPerInch;
        const double y = logicalDpiY() / kCentimetresPerInch;
        SetScale({static_cast<float>(width() / x), static_cast<float>(height() / y), x, y});
    }
    // A user scale keeps the present units until a width or height is written.
}

void DrawingSurface::SetScaleWidth(float width) {
    // A width of no extent has no scale; the present one stays.
    if (!IsUsableExtent(width)) {
        return;
    }
    UserScale scale = scale_;
    scale.width = width;
    scale.pixels_per_unit_x = this->width() / static_cast<double>(width);
    SetScale(scale);
}

void DrawingSurface::SetScaleHeight(float height) {
    if (!IsUsableExtent(height)) {
        return;
    }
    UserScale scale = scale_;
    scale.height = height;
    scale.pixels_per_unit_y = this->height() / static_cast<double>(height);
    SetScale(scale);
}

void DrawingSurface::SetDrawWidth(int width) {
    draw_width_ = std::clamp(width, 1, 3);
}

QColor DrawingSurface::Foreground() const {
    return palette().color(QPalette::WindowText);
}

QColor DrawingSurface::Background() const {
    return palette().color(QPalette::Window);
}

void DrawingSurface::SetOverlay(DrawingOverlay overlay) {
    overlay_ = std::move(overlay);
    RepaintAll();
}

QPointF DrawingSurface::ToDevice(float x, float y) const {
    return Place(scale_, x, y, ratio_, ratio_);
}

QRgb DrawingSurface::PenColour(std::optional<Colour> colour) const {
    return colour ? qRgb(colour->r, colour->g, colour->b) : Foreground().rgb();
}

// The picture is kept covering the client area by the resize and paint events, so a dot only
// draws: a pass plots hundreds of them.
void DrawingSurface::PSet(float x, float y, std::optional<Colour> colour) {
    record_.AddPoint(x, y, draw_width_, colour);
    const QPointF centre = ToDevice(x, y);
    if (!IsFinite(centre)) {
        return;
    }
    // A square dot of the pen's width, on whole device pixels, centred on the pixel that holds
    // the point, straight into the pixels.
    const QRect dot = DotPixels(centre, DotSide(draw_width_, ratio_), picture_.size());
    const QRgb pixel = PenColour(colour);
    for (int row = dot.top(); row <= dot.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(row));
        std::fill(line + dot.left(), line + dot.right() + 1, pixel);
    }
    Repaint(dot);
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    record_.AddLine(x1, y1, x2, y2, draw_width_, colour);
    const QLineF line(ToDevice(x1, y1), ToDevice(x2, y2));
    const double pen = draw_width_ * ratio_;
    if (!IsFinite(line.p1()) || !IsFinite(line.p2())) {
        return;
    }
    // A line that misses the picture draws nothing and waits for no repaint.
    const auto inside = LineInside(line, QRectF(picture_.rect()).adjusted(-pen, -pen, pen, pen));
    if (!inside) {
        return;
    }
    QPainter painter(&picture_);
    painter.setPen(LinePen(QColor::fromRgb(PenColour(colour)), pen));
    painter.drawLine(*inside);
    Repaint(QRectF(inside->p1(), inside->p2())
                .normalized()
                .adjusted(-pen, -pen, pen, pen)
                .toAlignedRect());
}

void DrawingSurface::Cls() {
    record_.Clear();
    picture_.fill(Background());
    Repaint(picture_.rect());
}

void DrawingSurface::Repaint(const QRect& device_area) {
    // Only the part drawn on since the last repaint, by the tiles that it touches.
    if (device_area.isEmpty()) {
        return;
    }
    // At one device pixel per pixel, as on most screens, the area needs no conversion.
    const QRect logical = ratio_ == 1 ? device_area
                                      : QRectF(QPointF(device_area.topLeft()) / ratio_,
                                               QSizeF(device_area.size()) / ratio_)
                                            .toAlignedRect();
    const QRect area = logical.adjusted(-1, -1, 1, 1);
    for (const QRect& tiles : unpainted_.Add(area, size())) {
        update(Uncovered(tiles));
    }
}

QRegion DrawingSurface::Uncovered(const QRect& area) const {
    // The controls on the surface hide the drawing beneath them, and Qt would repaint every
    // control that the area touches, styles, captions and all, for nothing.
    QRegion uncovered(area);
    for (const QObject* child : children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control && control->isVisible() && control->autoFillBackground()) {
            uncovered -= control->geometry();
        }
    }
    return uncovered;
}

void DrawingSurface::CoverClientArea(Fit fit) {
    const qreal ratio = devicePixelRatioF();
    // The present drawing at the new pixel ratio.
    const QSize kept = picture_.size() * (ratio / ratio_);
    QSize wanted = size() * ratio;
    if (fit == Fit::Grow) {
        wanted = wanted.expandedTo(kept);
    }
    wanted = WithinBounds(wanted);
    if (ratio == ratio_ && picture_.size() == wanted) {
        return;
    }
    // What is drawn keeps its place at the top-left corner, and any new area shows the
    // background until something is drawn there.
    QImage covering(wanted, QImage::Format_RGB32);
    covering.fill(Background());
    if (!picture_.isNull()) {
        // After a move to a screen of another pixel ratio the drawing keeps its logical place.
        QPainter painter(&covering);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(kept)), picture_);
    }
    picture_ = covering;
    ratio_ = ratio;
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    CoverClientArea(Fit::Grow);
    resize_settled_.start();
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    CoverClientArea(Fit::Grow);
    unpainted_.Clear();
    // The picture is in device pixels, so each of its pixels lands on one pixel of the screen.
    // The rectangles are copied one by one: their bounds may span the whole window. Beyond a
    // picture held smaller than the window, the background.
    QPainter painter(this);
    const QRectF pictured(QPointF(0, 0), QSizeF(picture_.size()) / ratio_);
    for (const QRect& area : event->region()) {
        const QRectF shown = QRectF(area) & pictured;
        if (!shown.isEmpty()) {
            const QRectF source(shown.topLeft() * ratio_, shown.size() * ratio_);
            painter.drawImage(shown, picture_, source);
        }
        if (shown != QRectF(area)) {
            for (const QRect& beyond : QRegion(area).subtracted(pictured.toAlignedRect())) {
                painter.fillRect(beyond, Background());
            }
        }
    }
    if (overlay_) {
        const QTransform user_to_logical =
            QTransform::fromScale(scale_.pixels_per_unit_x, scale_.pixels_per_unit_y);
        overlay_(painter, user_to_logical);
    }
}

}  // namespace catena
