#include "shell/qt/drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "shell/qt/twips.h"

namespace catena {
namespace {

constexpr double kCentimetresPerInch = 2.54;

bool IsUsableExtent(float extent) {
    return std::isfinite(extent) && extent > 0;
}

// The first pixel of a dot of that side centred on the coordinate, held near the picture so
// that a point far outside stays a whole number.
int DotStart(double centre, int side, int extent) {
    return static_cast<int>(
        std::clamp(std::floor(centre - side / 2.0 + 0.5), -double(side), double(extent)));
}

bool IsFinite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// Cuts the line to the part inside the area (Liang-Barsky); false when none of it is. Lines
// from far outside would otherwise overflow the rasteriser's coordinates. An end cut at an edge
// takes that edge's coordinate exactly, which interpolating from far away would lose.
bool ClipToArea(QLineF& line, const QRectF& area) {
    const QPointF from = line.p1();
    const double dx = line.dx();
    const double dy = line.dy();
    struct Edge {
        double p, q;
        bool vertical;  // the edge fixes x, else y
        double at;
    };
    const std::array<Edge, 4> edges{{
        {-dx, from.x() - area.left(), true, area.left()},
        {dx, area.right() - from.x(), true, area.right()},
        {-dy, from.y() - area.top(), false, area.top()},
        {dy, area.bottom() - from.y(), false, area.bottom()},
    }};
    double enter = 0;
    double leave = 1;
    const Edge* enter_edge = nullptr;
    const Edge* leave_edge = nullptr;
    for (const Edge& edge : edges) {
        if (edge.p == 0) {
            if (edge.q < 0) {
                return false;
            }
            continue;
        }
        const double t = edge.q / edge.p;
        if (edge.p < 0 && t > enter) {
            enter = t;
            enter_edge = &edge;
        } else if (edge.p > 0 && t < leave) {
            leave = t;
            leave_edge = &edge;
        }
    }
    if (enter > leave) {
        return false;
    }
    const auto at = [&](double t, const Edge* edge) {
        QPointF point = from + QPointF(dx, dy) * t;
        if (edge && edge->vertical) {
            point.setX(edge->at);
        } else if (edge) {
            point.setY(edge->at);
        }
        return point;
    };
    line = QLineF(enter_edge ? at(enter, enter_edge) : line.p1(),
                  leave_edge ? at(leave, leave_edge) : line.p2());
    return true;
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Until a form sets its scale, a unit is a twip, as for any window of the runtime.
    pixels_per_unit_x_ = logicalDpiX() / kTwipsPerInch;
    pixels_per_unit_y_ = logicalDpiY() / kTwipsPerInch;
    scale_width_ = static_cast<float>(width() / pixels_per_unit_x_);
    scale_height_ = static_cast<float>(height() / pixels_per_unit_y_);
}

void DrawingSurface::SetScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::Centimetres) {
        pixels_per_unit_x_ = logicalDpiX() / kCentimetresPerInch;
        pixels_per_unit_y_ = logicalDpiY() / kCentimetresPerInch;
        scale_width_ = static_cast<float>(width() / pixels_per_unit_x_);
        scale_height_ = static_cast<float>(height() / pixels_per_unit_y_);
    }
    // A user scale keeps the present units until a width or height is written.
}

void DrawingSurface::SetScaleWidth(float width) {
    // A width of no extent has no scale; the present one stays.
    if (!IsUsableExtent(width)) {
        return;
    }
    scale_width_ = width;
    pixels_per_unit_x_ = this->width() / static_cast<double>(width);
}

void DrawingSurface::SetScaleHeight(float height) {
    if (!IsUsableExtent(height)) {
        return;
    }
    scale_height_ = height;
    pixels_per_unit_y_ = this->height() / static_cast<double>(height);
}

void DrawingSurface::SetDrawWidth(int width) {
    draw_width_ = std::clamp(width, 1, 3);
}

QPointF DrawingSurface::ToDevice(float x, float y) const {
    return {x * pixels_per_unit_x_ * ratio_, y * pixels_per_unit_y_ * ratio_};
}

QColor DrawingSurface::PenColour(std::optional<Colour> colour) const {
    if (!colour) {
        return palette().color(QPalette::WindowText);
    }
    return QColor(colour->r, colour->g, colour->b);
}

void DrawingSurface::PSet(float x, float y, std::optional<Colour> colour) {
    CoverClientArea();
    const QPointF centre = ToDevice(x, y);
    if (!IsFinite(centre)) {
        return;
    }
    // A square dot of the pen's width, on whole device pixels, centred on the pixel that
    // holds the point. A pass plots hundreds of dots, so they go straight into the pixels.
    const int side = static_cast<int>(draw_width_ * ratio_);
    const QRect dot = QRect(DotStart(centre.x(), side, picture_.width()),
                            DotStart(centre.y(), side, picture_.height()), side, side) &
                      picture_.rect();
    const QRgb pixel = PenColour(colour).rgb();
    for (int row = dot.top(); row <= dot.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(row));
        std::fill(line + dot.left(), line + dot.right() + 1, pixel);
    }
    Repaint(dot);
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    CoverClientArea();
    QLineF line(ToDevice(x1, y1), ToDevice(x2, y2));
    const double pen = draw_width_ * ratio_;
    if (!IsFinite(line.p1()) || !IsFinite(line.p2()) ||
        !ClipToArea(line, QRectF(picture_.rect()).adjusted(-pen, -pen, pen, pen))) {
        return;
    }
    QPainter painter(&picture_);
    painter.setPen(QPen(PenColour(colour), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(line);
    Repaint(
        QRectF(line.p1(), line.p2()).normalized().adjusted(-pen, -pen, pen, pen).toAlignedRect());
}

void DrawingSurface::Cls() {
    CoverClientArea();
    picture_.fill(palette().color(QPalette::Window));
    Repaint(picture_.rect());
}

void DrawingSurface::Repaint(const QRect& device_area) {
    // Only the part drawn on since the last repaint, by the tiles that it touches.
    if (device_area.isEmpty()) {
        return;
    }
    const QRect area =
        QRectF(QPointF(device_area.topLeft()) / ratio_, QSizeF(device_area.size()) / ratio_)
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1);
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

void DrawingSurface::CoverClientArea() {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size() * ratio;
    if (ratio == ratio_ && picture_.width() >= wanted.width() &&
        picture_.height() >= wanted.height()) {
        return;
    }
    // The picture only grows: what is drawn keeps its place at the top-left corner, and the
    // new area shows the background until something is drawn there.
    const double scale = ratio / ratio_;
    const QSize kept = picture_.size() * scale;
    QImage grown(wanted.expandedTo(kept), QImage::Format_RGB32);
    grown.fill(palette().color(QPalette::Window));
    if (!picture_.isNull()) {
        // After a move to a screen of another pixel ratio the drawing keeps its logical place.
        QPainter painter(&grown);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(kept)), picture_);
    }
    picture_ = grown;
    ratio_ = ratio;
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    CoverClientArea();
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    CoverClientArea();
    unpainted_.Clear();
    // The picture is in device pixels, so each of its pixels lands on one pixel of the screen.
    // The rectangles are copied one by one: their bounds may span the whole window.
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        const QRectF source(QPointF(area.topLeft()) * ratio_, QSizeF(area.size()) * ratio_);
        painter.drawImage(QRectF(area), picture_, source);
    }
}

}  // namespace catena
