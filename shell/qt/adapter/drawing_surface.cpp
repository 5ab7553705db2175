// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/drawing_surface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/qt/adapter/twips.h"

namespace catena {
namespace {

constexpr double kCentimetresPerInch = 2.54;

// Posted to the surface to hand Qt the tiles that wait for a repaint.
const auto kAskForRepaint = static_cast<QEvent::Type>(QEvent::registerEventType());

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
    scale_ = ScaleOfUnits(x, y, width(), height());
    scale_basis_ = size();
    CoverClientArea(Fit::Trim);
    KeepForeground();
}

DrawingView DrawingSurface::View(std::span<const DrawingEntry> entries) const {
    return {.entries = {entries.begin(), entries.end()},
            .size = size(),
            .scale_basis = scale_basis_,
            .foreground = Foreground(),
            .background = Background(),
            .dots_per_inch = double(logicalDpiX()),
            .overlay = overlay_,
            .figure = figure_};
}

void DrawingSurface::SetScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::Centimetres) {
        const double x = logicalDpiX() / kCentimetresPerInch;
        const double y = logicalDpiY() / kCentimetresPerInch;
        scale_ = ScaleOfUnits(x, y, width(), height());
        scale_basis_ = size();
    }
    // A user scale keeps the present units until a width or height is written.
}

void DrawingSurface::SetScaleWidth(float width) {
    // A width of no extent has no scale; the present one stays.
    if (IsUsableExtent(width)) {
        scale_ = WithScaleWidth(scale_, width, this->width());
        scale_basis_.setWidth(this->width());
    }
}

void DrawingSurface::SetScaleHeight(float height) {
    if (IsUsableExtent(height)) {
        scale_ = WithScaleHeight(scale_, height, this->height());
        scale_basis_.setHeight(this->height());
    }
}

void DrawingSurface::SetDrawWidth(int width) {
    draw_width_ = std::clamp(width, 1, 3);
    dot_side_ = DotSide(draw_width_, ratio_);
}

QColor DrawingSurface::Foreground() const {
    return palette().color(QPalette::WindowText);
}

QColor DrawingSurface::Background() const {
    return palette().color(QPalette::Window);
}

void DrawingSurface::SetOverlay(DrawingOverlay overlay, std::optional<PlacedFigure> figure) {
    overlay_ = std::move(overlay);
    figure_ = std::move(figure);
    RepaintAll();
}

void DrawingSurface::KeepForeground() {
    const QPalette& colours = palette();
    const QRgb active = colours.color(QPalette::Active, QPalette::WindowText).rgb();
    const QRgb inactive = colours.color(QPalette::Inactive, QPalette::WindowText).rgb();
    const QRgb disabled = colours.color(QPalette::Disabled, QPalette::WindowText).rgb();
    kept_foreground_ =
        active == inactive ? std::optional(KeptForeground{active, disabled}) : std::nullopt;
}

// The picture is kept covering the client area by the resize and paint events, so a dot only
// draws: a pass plots a thousand of them.
void DrawingSurface::PSet(float x, float y, std::optional<Colour> colour) {
    // A square dot of the pen's width, on whole device pixels, centred on the pixel that holds
    // the point, straight into the pixels.
    const Pixels& pixels = PicturePixels();
    const QRect dot = DotPixels(ToDevice(x, y), dot_side_, pixels.size);
    if (dot.isEmpty()) {
        return;
    }
    const QRgb pixel = PenColour(colour);
    auto* row = reinterpret_cast<QRgb*>(pixels.bits + dot.top() * pixels.stride) + dot.left();
    for (int rows = dot.height(); rows > 0; --rows) {
        // The pens' widths at one device pixel per pixel need no loop along the row.
        switch (dot.width()) {
            case 3:
                row[2] = pixel;
                [[fallthrough]];
            case 2:
                row[1] = pixel;
                [[fallthrough]];
            case 1:
                row[0] = pixel;
                break;
            default:
                std::fill_n(row, dot.width(), pixel);
        }
        row = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(row) + pixels.stride);
    }
    if (!DotWaits(dot)) {
        Repaint(dot);
    }
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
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
    pixels_ = {};
    QPainter painter(&picture_);
    painter.setPen(LinePen(QColor::fromRgb(PenColour(colour)), pen));
    painter.drawLine(*inside);
    Repaint(QRectF(inside->p1(), inside->p2())
                .normalized()
                .adjusted(-pen, -pen, pen, pen)
                .toAlignedRect());
}

void DrawingSurface::Cls() {
    pixels_ = {};
    picture_.fill(Background());
    Repaint(picture_.rect());
}

void DrawingSurface::Repaint(QRect device_area) {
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
    if (unpainted_.AllWaiting(area, size())) {
        return;
    }
    const std::vector<QRect>& tiles = unpainted_.Add(area, size());
    if (tiles.empty()) {
        return;
    }
    if (unasked_.asking) {
        unasked_.tiles.insert(unasked_.tiles.end(), tiles.begin(), tiles.end());
        return;
    }
    // The first tiles since the event loop's last turn are handed to Qt at once, which schedules
    // the repaint; the rest wait for the event posted here, which Qt handles before that
    // repaint, and go to Qt together.
    QRegion region;
    for (const QRect& run : tiles) {
        region += run;
    }
    UpdateUncovered(region);
    unasked_.asking = true;
    QCoreApplication::postEvent(this, new QEvent(kAskForRepaint), Qt::HighEventPriority);
}

void DrawingSurface::AskForRepaint() {
    unasked_.asking = false;
    if (unasked_.tiles.empty()) {
        return;
    }
    // Row by row, left to right: Qt appends each rectangle to the region instead of merging it.
    std::sort(unasked_.tiles.begin(), unasked_.tiles.end(), [](const QRect& a, const QRect& b) {
        return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
    });
    QRegion region;
    for (const QRect& run : unasked_.tiles) {
        region += run;
    }
    unasked_.tiles.clear();
    UpdateUncovered(region);
}

void DrawingSurface::UpdateUncovered(QRegion region) {
    // The controls on the surface hide the drawing beneath them, and Qt would repaint every
    // control that the region touches, styles, captions and all, for nothing.
    const QRect bounds = region.boundingRect();
    for (const QObject* child : children()) {
        if (!child->isWidgetType()) {
            continue;
        }
        const auto* control = static_cast<const QWidget*>(child);
        if (control->isVisible() && control->geometry().intersects(bounds) &&
            control->autoFillBackground()) {
            region -= control->geometry();
        }
    }
    update(region);
}

bool DrawingSurface::event(QEvent* event) {
    if (event->type() == kAskForRepaint) {
        AskForRepaint();
        return true;
    }
    return QWidget::event(event);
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
    pixels_ = {};
    picture_ = covering;
    ratio_ = ratio;
    dot_side_ = DotSide(draw_width_, ratio_);
}

void DrawingSurface::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        KeepForeground();
    }
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    CoverClientArea(Fit::Grow);
    resize_settled_.start();
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    CoverClientArea(Fit::Grow);
    unpainted_.Clear();
    pixels_ = {};  // the painter may share the picture while it draws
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
