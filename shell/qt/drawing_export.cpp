// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>
#include <cmath>

#include "shell/qt/drawing_raster.h"

namespace catena {
namespace {

// Replays a drawing's recorded calls through a painter and turns the result into a PNG, SVG or PDF
// file. RenderDrawing chooses by placement between dots snapped to whole pixels, as for the PNG,
// and exact vector shapes, as for SVG, PDF and printing, whose placement comes from TrueShapeIn.
// The three writers build the complete file in a memory buffer and then hand its bytes to Save,
// which alone writes to the target path. A returned text is the failure message; nullopt means
// success.
constexpr int kExportDotsPerInch = 96;  // a logical pixel of the window, as a length
constexpr double kPointsPerInch = 72;
constexpr const char* kTitle = "Catena";

// A call recorded without a colour takes the view's foreground when it is rendered, not one fixed
// when it was drawn.
QColor CallColour(const DrawnCall& call, const QColor& foreground) {
    return call.colour ? QColor(call.colour->r, call.colour->g, call.colour->b) : foreground;
}

// Dots on the pixels that the screen fills: the same centre, side and clipping.
void DrawOnPixels(QPainter& painter, const DrawnCall& call, const QColor& colour,
                  const DrawingPlacement& placement, QSize device) {
    // The one ratio serves both axes, which is why whole pixels need across and down to be equal.
    const double ratio = placement.across;
    const QPointF origin = placement.origin;
    const QPointF p1 = Place(*call.scale, call.x1, call.y1, ratio, ratio);
    if (!IsFinite(p1)) {
        return;
    }
    if (call.kind == DrawnCall::Kind::Point) {
        // DotPixels clips against a device that starts at zero, so the origin is added only
        // afterwards.
        painter.fillRect(
            DotPixels(p1, DotSide(call.pen_width, ratio), device).translated(origin.toPoint()),
            colour);
        return;
    }
    const QPointF p2 = Place(*call.scale, call.x2, call.y2, ratio, ratio);
    const double pen = call.pen_width * ratio;
    if (!IsFinite(p2)) {
        return;
    }
    // The area is wider than the client area by a pen on each side, so that an end cut there, with
    // its square cap, stays out of sight beyond the clip.
    const auto inside = LineInside(
        QLineF(p1, p2), QRectF(QPointF(0, 0), QSizeF(device)).adjusted(-pen, -pen, pen, pen));
    if (inside) {
        painter.setPen(LinePen(colour, pen));
        painter.drawLine(inside->translated(origin));
    }
}

// Dots as squares and lines as strokes, exactly where they fall; the pens keep their width
// against the window's size.
void DrawAsVectors(QPainter& painter, const DrawnCall& call, const QColor& colour,
                   const DrawingPlacement& placement, const QRectF& client) {
    // The two axes may be stretched differently, but a pen has one width, so it takes their
    // geometric mean: across 1 and down 4 give 2, and a pen of 3 becomes 6.
    const double pen_scale = std::sqrt(placement.across * placement.down);
    const double pen = call.pen_width * pen_scale;
    const QPointF p1 =
        placement.origin + Place(*call.scale, call.x1, call.y1, placement.across, placement.down);
    if (!IsFinite(p1)) {
        return;
    }
    if (call.kind == DrawnCall::Kind::Point) {
        painter.fillRect(QRectF(p1 - QPointF(pen, pen) / 2, QSizeF(pen, pen)), colour);
        return;
    }
    const QPointF p2 =
        placement.origin + Place(*call.scale, call.x2, call.y2, placement.across, placement.down);
    if (!IsFinite(p2)) {
        return;
    }
    // Here the ends already include the origin, as the client rectangle does, so the cut line is
    // drawn without a further shift.
    const auto inside = LineInside(QLineF(p1, p2), client.adjusted(-pen, -pen, pen, pen));
    if (inside) {
        painter.setPen(LinePen(colour, pen));
        painter.drawLine(*inside);
    }
}

QString Quoted(const QString& path) {
    return QString::fromUtf8("«%1»").arg(
        QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

QString SaveFailure(const QString& path, const QString& reason) {
    return QString::fromUtf8("Impossibile salvare il disegno in %1: %2.").arg(Quoted(path), reason);
}

QString DiskFull() {
    return QString::fromUtf8("il disco è pieno");
}

// Why the temporary file beside the target could not be made, from the system's own reason. A
// folder that cannot be reached for want of permission is reported as such, not as missing.
QString OpenFailure(const QString& path, int error, const QSaveFile& file) {
    const QString folder = QFileInfo(path).absolutePath();
    switch (error) {
        case EACCES:
        case EPERM:
            return QString::fromUtf8("non si hanno i permessi per scrivere nella cartella %1")
                .arg(Quoted(folder));
        case EROFS:
            return QString::fromUtf8("il disco è di sola lettura");
        case ENOSPC:
        case EDQUOT:
            return DiskFull();
        default:
            // The folder is looked at only once the error codes above are ruled out.
            if (!QFileInfo(folder).isDir()) {
                return QString::fromUtf8("la cartella %1 non esiste").arg(Quoted(folder));
            }
            return QString::fromUtf8("errore del sistema (%1)").arg(file.errorString());
    }
}

// Writes the whole file beside the target and puts it in place of the target. A local file
// that takes fewer bytes than it is given has run out of room.
std::optional<QString> Save(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // errno is copied into the argument before OpenFailure makes its own file queries, which
        // could change it.
        return SaveFailure(path, OpenFailure(path, errno, file));
    }
    if (file.write(bytes) != bytes.size()) {
        return SaveFailure(
            path, file.error() == QFileDevice::NoError || file.error() == QFileDevice::ResourceError
                      ? DiskFull()
                      : QString::fromUtf8("errore di scrittura (%1)").arg(file.errorString()));
    }
    // Until the commit the target is untouched; the returns above drop the QSaveFile uncommitted,
    // which discards the temporary file.
    if (!file.commit()) {
        return SaveFailure(
            path, file.error() == QFileDevice::ResourceError
                      ? DiskFull()
                      : QString::fromUtf8("errore di scrittura (%1)").arg(file.errorString()));
    }
    return std::nullopt;
}

}  // namespace

// The record must not be null. The painter's clip, hints and pen are put back at the end, so a
// caller can go on drawing with its own state.
void RenderDrawing(QPainter& painter, const DrawingView& view, const DrawingPlacement& placement) {
    painter.save();
    const QRectF client(placement.origin, QSizeF(view.size.width() * placement.across,
                                                 view.size.height() * placement.down));
    painter.fillRect(client, view.background);
    // Intersecting keeps any clip that the caller has already set, and the overlay too is held to
    // the client area.
    painter.setClipRect(client, Qt::IntersectClip);
    // Smoothing would spread colour over neighbouring pixels, so it is off where the output must
    // match whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, !placement.whole_pixels);
    const QSize device = client.size().toSize();
    view.record->ForEach([&](const DrawnCall& call) {
        const QColor colour = CallColour(call, view.foreground);
        if (placement.whole_pixels) {
            DrawOnPixels(painter, call, colour, placement, device);
        } else {
            DrawAsVectors(painter, call, colour, placement, client);
        }
    });
    if (view.overlay) {
        const UserScale& scale = view.record->Scale();
        // The scale in force when rendering applies, not that of any one call. With 2 pixels per
        // unit, across 3 and an origin at 10, user x 5 lands at 10 + 5 * 6 = 40.
        view.overlay(painter, QTransform(scale.pixels_per_unit_x * placement.across, 0, 0,
                                         scale.pixels_per_unit_y * placement.down,
                                         placement.origin.x(), placement.origin.y()));
    }
    painter.restore();
}

QImage DrawingImage(const DrawingView& view, int scale) {
    // The image starts uninitialised; the background that RenderDrawing fills covers it whole,
    // since the placement has the same size.
    QImage image(view.size * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderDrawing(painter, view, {QPointF(0, 0), double(scale), double(scale), true});
    return image;
}

// The width stays and the height gives way. A window of 800 by 600 with 2 pixels per unit across
// and 4 down becomes 800 by 300, so that both axes have 2 per unit.
QSizeF TrueShapeSize(const DrawingView& view) {
    const UserScale& scale = view.record->Scale();
    return {double(view.size.width()),
            view.size.height() * scale.pixels_per_unit_x / scale.pixels_per_unit_y};
}

// The tighter side decides. That 800 by 300 shape in a 400 by 400 target gets across 0.5 and is
// placed as 400 by 150, 125 below the top; down is 0.5 * 2 / 4 = 0.25, which takes the window's
// 600 pixels to 150.
DrawingPlacement TrueShapeIn(const DrawingView& view, const QRectF& target) {
    const UserScale& scale = view.record->Scale();
    const QSizeF shape = TrueShapeSize(view);
    const double across =
        std::min(target.width() / shape.width(), target.height() / shape.height());
    const QSizeF placed = shape * across;
    return {target.center() - QPointF(placed.width(), placed.height()) / 2, across,
            across * scale.pixels_per_unit_x / scale.pixels_per_unit_y, false};
}

void RenderFitted(QPainter& painter, const DrawingView& view, const QRectF& target) {
    RenderDrawing(painter, view, TrueShapeIn(view, target));
}

std::optional<QString> SavePng(const DrawingView& view, int scale, const QString& path) {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    DrawingImage(view, scale).save(&png, "PNG");
    return Save(path, png.data());
}

std::optional<QString> SaveSvg(const DrawingView& view, const QString& path) {
    const QSizeF size = TrueShapeSize(view);
    QBuffer svg_bytes;
    svg_bytes.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the generator before the buffer is read; the
        // SVG is complete only once painting has ended.
        QSvgGenerator svg;
        svg.setOutputDevice(&svg_bytes);
        svg.setResolution(kExportDotsPerInch);
        svg.setSize(size.toSize());
        // The size is rounded to whole pixels, while the view box keeps the exact shape that the
        // drawing is fitted to.
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setTitle(kTitle);
        QPainter painter(&svg);
        RenderFitted(painter, view, QRectF(QPointF(0, 0), size));
    }
    return Save(path, svg_bytes.data());
}

std::optional<QString> SavePdf(const DrawingView& view, const QString& path) {
    const QSizeF size = TrueShapeSize(view);
    QBuffer pdf_bytes;
    pdf_bytes.open(QIODevice::WriteOnly);
    {
        // As for the SVG, painter and writer must be gone before the bytes are saved, since the
        // end of the PDF is written last.
        QPdfWriter pdf(&pdf_bytes);
        pdf.setTitle(kTitle);
        pdf.setCreator(kTitle);
        pdf.setResolution(kExportDotsPerInch);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The page is as large as the drawing: 800 logical pixels at 96 per inch are 600 points,
        // which the writer's resolution turns back into about 800 units.
        pdf.setPageSize(QPageSize(size * (kPointsPerInch / kExportDotsPerInch), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        QPainter painter(&pdf);
        // With no margins, the writer's width and height span the whole page; they are whole
        // units, so the drawing is fitted to them rather than to the exact size.
        RenderFitted(painter, view, QRectF(0, 0, pdf.width(), pdf.height()));
    }
    return Save(path, pdf_bytes.data());
}

}  // namespace catena
