#include "shell/qt/drawing_export.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "shell/qt/drawing_raster.h"

namespace catena {
namespace {

constexpr int kExportDotsPerInch = 96;  // a logical pixel of the window, as a length
constexpr double kPointsPerInch = 72;
constexpr const char* kTitle = "Catena";

QColor CallColour(const DrawnCall& call, const QColor& foreground) {
    return call.colour ? QColor(call.colour->r, call.colour->g, call.colour->b) : foreground;
}

// Dots on the pixels that the screen fills: the same centre, side and clipping.
void DrawOnPixels(QPainter& painter, const DrawnCall& call, const QColor& colour,
                  const DrawingPlacement& placement, QSize device) {
    const double ratio = placement.across;
    const QPointF origin = placement.origin;
    const QPointF p1 = Place(*call.scale, call.x1, call.y1, ratio, ratio);
    if (!IsFinite(p1)) {
        return;
    }
    if (call.kind == DrawnCall::Kind::Point) {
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

// Why the file could not be written, as the user can mend it.
QString FailureReason(const QString& path, const QSaveFile& file) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) {
        return QString::fromUtf8("la cartella %1 non esiste").arg(Quoted(folder.filePath()));
    }
    if (!folder.isDir()) {
        return QString::fromUtf8("%1 non è una cartella").arg(Quoted(folder.filePath()));
    }
    if (file.error() == QFileDevice::ResourceError) {
        return QString::fromUtf8("il disco è pieno");
    }
    if (target.isDir()) {
        return QString::fromUtf8("con quel nome c'è già una cartella");
    }
    if (file.error() == QFileDevice::OpenError || file.error() == QFileDevice::PermissionsError) {
        return QString::fromUtf8("non si hanno i permessi per scrivere in quella cartella");
    }
    return QString::fromUtf8("errore di scrittura (%1)").arg(file.errorString());
}

QString SaveFailure(const QString& path, const QSaveFile& file) {
    return QString::fromUtf8("Impossibile salvare il disegno in %1: %2.")
        .arg(Quoted(path), FailureReason(path, file));
}

// Opens the temporary file, lets write fill it and puts it in place of the target.
template <typename Write>
std::optional<QString> Save(const QString& path, Write write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
        return SaveFailure(path, file);
    }
    return std::nullopt;
}

}  // namespace

void RenderDrawing(QPainter& painter, const DrawingView& view, const DrawingPlacement& placement) {
    painter.save();
    const QRectF client(placement.origin, QSizeF(view.size.width() * placement.across,
                                                 view.size.height() * placement.down));
    painter.fillRect(client, view.background);
    painter.setClipRect(client, Qt::IntersectClip);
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
        view.overlay(painter, QTransform(scale.pixels_per_unit_x * placement.across, 0, 0,
                                         scale.pixels_per_unit_y * placement.down,
                                         placement.origin.x(), placement.origin.y()));
    }
    painter.restore();
}

QImage DrawingImage(const DrawingView& view, int scale) {
    QImage image(view.size * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderDrawing(painter, view, {QPointF(0, 0), double(scale), double(scale), true});
    return image;
}

QSizeF TrueShapeSize(const DrawingView& view) {
    const UserScale& scale = view.record->Scale();
    return {double(view.size.width()),
            view.size.height() * scale.pixels_per_unit_x / scale.pixels_per_unit_y};
}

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
    const QImage image = DrawingImage(view, scale);
    return Save(path, [&](QSaveFile& file) { return image.save(&file, "PNG"); });
}

std::optional<QString> SaveSvg(const DrawingView& view, const QString& path) {
    return Save(path, [&](QSaveFile& file) {
        const QSizeF size = TrueShapeSize(view);
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(kExportDotsPerInch);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setTitle(kTitle);
        QPainter painter;
        if (!painter.begin(&svg)) {
            return false;
        }
        RenderFitted(painter, view, QRectF(QPointF(0, 0), size));
        return painter.end();
    });
}

std::optional<QString> SavePdf(const DrawingView& view, const QString& path) {
    return Save(path, [&](QSaveFile& file) {
        const QSizeF size = TrueShapeSize(view);
        QPdfWriter pdf(&file);
        pdf.setTitle(kTitle);
        pdf.setCreator(kTitle);
        pdf.setResolution(kExportDotsPerInch);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(size * (kPointsPerInch / kExportDotsPerInch), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            return false;
        }
        RenderFitted(painter, view, QRectF(0, 0, pdf.width(), pdf.height()));
        return painter.end();
    });
}

}  // namespace catena
