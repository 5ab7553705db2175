// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing/drawing_export.h"

#include <QImageWriter>
#include <cmath>

#include "shell/drawing_runtime.h"
#include "shell/file_output.h"
#include "shell/pdf_drawing.h"
#include "shell/qt/drawing/file_output_device.h"
#include "shell/svg_drawing.h"

namespace catena {
namespace {

// Turns a DrawingView into its outputs. RenderDrawing is the centre of the raster side: it replays
// the entries through a PainterRuntime, and DrawingImage, RenderFitted and SavePng reach it with
// different placements. The PDF and SVG functions bypass the painter and hand a VectorRequest to
// the vector writers. A stop asked by the progress comes back as false or a null image, and leaves
// SavePng as an empty result, the same as success, so only a message means failure.
constexpr double kMetresPerInch = 0.0254;

// A failure recorded without a reason still gives a message, built on an empty one.
QString Failure(const FileOutput& output) {
    return QString::fromStdString(SaveFailure(output.Path(), output.Failure().value_or("")));
}

// Once written: the failure, if any; nothing for a stop, which leaves the target as it was.
std::optional<QString> Finish(FileOutput& output, bool complete) {
    // Only a stop on a healthy output is abandoned quietly. An output that has already failed goes
    // on to Commit even when incomplete, so that its failure is reported and not taken for a stop.
    if (!complete && !output.Failed()) {
        output.Abandon();
        return std::nullopt;
    }
    if (output.Commit()) {
        return Failure(output);
    }
    return std::nullopt;
}

Colour ToColour(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// The figure is a pointer into the view, so the request must not outlive the view; the callers
// here use it up within a single call.
VectorRequest VectorRequestOf(const DrawingView& view) {
    return {.entries = view.entries,
            .width = double(view.size.width()),
            .height = double(view.size.height()),
            .basis_width = double(view.scale_basis.width()),
            .basis_height = double(view.scale_basis.height()),
            .look = {ToColour(view.foreground), ToColour(view.background)},
            .figure = view.figure ? &*view.figure : nullptr};
}

}  // namespace

// Measured against scale_basis and not the present size, so that resizing the window afterwards
// does not change the scale.
UserScale ScaleOf(const DrawingView& view) {
    return ScaleOfDrawing(view.entries, view.scale_basis.width(), view.scale_basis.height());
}

bool RenderDrawing(QPainter& painter, const DrawingView& view, const DrawingPlacement& placement,
                   const ReplayedPass& progress) {
    painter.save();
    const QRectF client(placement.origin, QSizeF(view.size.width() * placement.across,
                                                 view.size.height() * placement.down));
    painter.fillRect(client, view.background);
    // Intersecting keeps a clip that the caller has already set; replacing it would let the
    // drawing out of the caller's area.
    painter.setClipRect(client, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, !placement.whole_pixels);
    // The passes are placed against the client area their scale was set for; what lies beyond
    // the client area now is clipped, as the screen clips it.
    PainterRuntime runtime(painter, QSizeF(view.scale_basis), placement, view.foreground);
    const bool complete = ReplayDrawing(view.entries, runtime, progress).has_value();
    // A stopped drawing gets no overlay. The scale is read only after the replay, since the passes
    // may change it: with 2 pixels to the unit and across 3, user x 10 lands 60 device units right
    // of the origin.
    if (complete && view.overlay) {
        const UserScale& scale = runtime.Scale();
        view.overlay(painter, QTransform(scale.pixels_per_unit_x * placement.across, 0, 0,
                                         scale.pixels_per_unit_y * placement.down,
                                         placement.origin.x(), placement.origin.y()));
    }
    painter.restore();
    return complete;
}

QImage DrawingImage(const DrawingView& view, int scale, const ReplayedPass& progress) {
    QImage image(view.size * scale, QImage::Format_RGB32);
    // At 96 dots to the inch, scale 1 gives 96 / 0.0254 = 3779.5, rounded to 3780, and scale 2
    // gives 7559: twice the dots at twice the density, hence the same size on paper.
    const int dots_per_metre =
        static_cast<int>(std::lround(view.dots_per_inch * scale / kMetresPerInch));
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    QPainter painter(&image);
    if (!RenderDrawing(painter, view, {QPointF(0, 0), double(scale), double(scale), true},
                       progress)) {
        return {};
    }
    return image;
}

// The width is kept and the height stretched by the ratio of the scales: a client area 400 high,
// with 2 pixels to the unit across and 1 down, becomes 800 high.
QSizeF TrueShapeSize(const DrawingView& view) {
    const UserScale scale = ScaleOf(view);
    return {double(view.size.width()),
            view.size.height() * scale.pixels_per_unit_x / scale.pixels_per_unit_y};
}

DrawingPlacement TrueShapeIn(const DrawingView& view, const QRectF& target) {
    const UserScale scale = ScaleOf(view);
    const QSizeF shape = TrueShapeSize(view);
    // The tighter side decides. A true shape of 600 by 800 in a target of 300 by 200 gives
    // min(0.5, 0.25) = 0.25, placed as 150 by 200; with the scales 2 and 1, down is 0.5, which
    // brings the 400 pixels of the client's height to the same 200.
    const double across =
        std::min(target.width() / shape.width(), target.height() / shape.height());
    const QSizeF placed = shape * across;
    return {target.center() - QPointF(placed.width(), placed.height()) / 2, across,
            across * scale.pixels_per_unit_x / scale.pixels_per_unit_y, false};
}

bool RenderFitted(QPainter& painter, const DrawingView& view, const QRectF& target,
                  const ReplayedPass& progress) {
    return RenderDrawing(painter, view, TrueShapeIn(view, target), progress);
}

std::optional<QString> SavePng(const DrawingView& view, int scale, const QString& path,
                               const ReplayedPass& progress) {
    FileOutput output(path.toStdString());
    // Asked before the drawing starts, so that a target that cannot be opened costs no rendering.
    if (output.Failed()) {
        return Failure(output);
    }
    const QImage image = DrawingImage(view, scale, progress);
    if (image.isNull()) {
        return Finish(output, false);
    }
    FileOutputDevice device(output);
    QImageWriter writer(&device, "png");
    // A failed write is the output's to explain.
    const bool written = writer.write(image);
    // Here the encoder refused the image though the output is healthy, so Commit would put an
    // incomplete file in place. When the output itself failed, Finish below gives its reason.
    if (!written && !output.Failed()) {
        output.Abandon();
        return QString::fromStdString(SaveFailure(output.Path(), "l'immagine non si può scrivere"));
    }
    return Finish(output, true);
}

std::optional<QString> SavePdf(const DrawingView& view, const QString& path,
                               const ReplayedPass& progress) {
    // The first argument selects the writer that takes a VectorRequest, so this is no recursion.
    const auto failure = SavePdf(VectorRequestOf(view), path.toStdString(), progress);
    return failure ? std::optional(QString::fromStdString(*failure)) : std::nullopt;
}

}  // namespace catena

namespace catena {

std::optional<QString> SaveSvg(const DrawingView& view, const QString& path,
                               const ReplayedPass& progress) {
    const auto failure = SaveSvg(VectorRequestOf(view), path.toStdString(), progress);
    return failure ? std::optional(QString::fromStdString(*failure)) : std::nullopt;
}

QByteArray SvgOf(const DrawingView& view) {
    return QByteArray::fromStdString(SvgDocument(VectorRequestOf(view)));
}

}  // namespace catena
