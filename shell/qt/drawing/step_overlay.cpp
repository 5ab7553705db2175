// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/drawing/step_overlay.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "plot/step_figure.h"
#include "shell/step_figure_style.h"

namespace catena {

namespace {

// Paints the explorer's figure of one construction step over a drawing: segments, marks, labels
// and a caption. StepOverlay works out the figure and its labels once and returns a closure that
// owns them; each call of it derives the device's pixel ratio and runs a short-lived
// FigurePainter. Sizes are in the window's logical pixels and the painter is scaled to the device,
// so one set of measures serves every output. Hard edges switch off smoothing and make the halo
// opaque, which keeps the frames of a palette image to few colours.
QColor ToQColor(const FigureColour& colour) {
    return QColor(colour.r, colour.g, colour.b, colour.alpha);
}

// The look of the figure as Qt draws it.
struct StepOverlayColours {
    QColor chain = ToQColor(kStepFigureColours.chain);
    QColor first_level = ToQColor(kStepFigureColours.first_level);
    QColor second_level = ToQColor(kStepFigureColours.second_level);
    QColor curve_point = ToQColor(kStepFigureColours.curve_point);
    QColor chain_point = ToQColor(kStepFigureColours.chain_point);
    QColor text = ToQColor(kStepFigureColours.text);
    QColor halo = ToQColor(kStepFigureColours.halo);
};

const StepOverlayColours kStepOverlayColours;

constexpr double kChainWidth = kStepFigureSizes.chain_width;
constexpr double kLineWidth = kStepFigureSizes.line_width;
constexpr double kMarkRadius = kStepFigureSizes.mark_radius;
constexpr double kCurveMarkRadius = kStepFigureSizes.curve_mark_radius;
constexpr double kOutlineWidth = kStepFigureSizes.outline_width;
constexpr int kTextPixels = kStepFigureSizes.text_pixels;
constexpr double kLabelOffset = kStepFigureSizes.label_offset;
constexpr double kHaloWidth = kStepFigureSizes.halo_width;
constexpr double kCaptionPadding = kStepFigureSizes.caption_padding;
constexpr double kCaptionMargin = kStepFigureSizes.caption_margin;

// Qt's dash line: dashes and gaps in pen widths, as the SVG writer gives them too.
QPen DashedPen(const QColor& colour) {
    // Flat caps keep the dashes at their stated length; round or square ones would add half a pen
    // width at each end and eat into the gaps.
    QPen pen(colour, kLineWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({kStepFigureSizes.dash, kStepFigureSizes.gap});
    return pen;
}

QPen StrokePen(FigureStroke stroke) {
    const StepOverlayColours& c = kStepOverlayColours;
    // No default case, so that a compiler can point out a stroke added without a pen; SecondLevel
    // leaves the switch for the return that ends the function.
    switch (stroke) {
        case FigureStroke::Chain:
            return QPen(c.chain, kChainWidth, Qt::SolidLine, Qt::RoundCap);
        case FigureStroke::FirstLevel:
            return DashedPen(c.first_level);
        case FigureStroke::SecondLevel:
            break;
    }
    return DashedPen(c.second_level);
}

QColor MarkFill(StepPoint point) {
    switch (point) {
        case StepPoint::A:
        case StepPoint::B:
        case StepPoint::C:
            return kStepOverlayColours.chain_point;
        case StepPoint::L1:
        case StepPoint::L2:
            return kStepOverlayColours.first_level;
        case StepPoint::T:
            break;
    }
    return kStepOverlayColours.curve_point;
}

// Holds references to the painter and the pass origin, so it must not outlive either; StepOverlay
// makes one for each painting and drops it.
class FigurePainter {
  public:
    // k is the device's pixels to one logical pixel of the window: the figure is painted in
    // logical pixels scaled by it, so that any device shows what the screen shows at that
    // pixel ratio, text metrics included.
    FigurePainter(QPainter& painter, const QTransform& user_to_device, const PassOrigin& origin,
                  double k, OverlayEdges edges)
        : painter_(painter),
          user_to_logical_(user_to_device * QTransform::fromScale(1 / k, 1 / k)),
          origin_(origin),
          k_(k),
          smooth_(edges == OverlayEdges::Smooth) {
        // Sized in pixels and not points, so that the device's resolution does not enter into the
        // text's size; the painter's scaling alone enlarges it.
        font_ = QGuiApplication::font();
        font_.setPixelSize(kTextPixels);
        if (!smooth_) {
            font_.setStyleStrategy(QFont::NoAntialias);
        }
    }

    // Painted from back to front: the marks cover the ends of the segments, the labels lie over
    // the marks, and the caption over everything. Save and restore give the caller its painter
    // back unchanged.
    void Paint(const StepFigure& figure, const std::vector<FigureLabel>& labels) {
        painter_.save();
        // Undoes the division by k in user_to_logical_, so positions come out where the device
        // wants them while pens and text grow. With k = 2 and 6 device pixels to the unit, a unit
        // is 3 logical pixels, painted as 6, and a pen of width 1 covers 2.
        painter_.scale(k_, k_);
        painter_.setRenderHint(QPainter::Antialiasing, smooth_);
        painter_.setRenderHint(QPainter::TextAntialiasing, smooth_);
        painter_.setBrush(Qt::NoBrush);
        for (const FigureSegment& segment : figure.segments) {
            painter_.setPen(StrokePen(segment.stroke));
            painter_.drawLine(Logical(segment.from), Logical(segment.to));
        }
        for (const FigureMark& mark : figure.marks) {
            Mark(mark);
        }
        // Started afresh for each painting, and filled in label order, so earlier labels have
        // first choice of place.
        std::vector<QRectF> taken;
        for (const FigureLabel& label : labels) {
            Label(label, taken);
        }
        Caption(figure.caption);
        painter_.restore();
    }

  private:
    // Where the pass drew a model point: the user coordinates in single precision, as it
    // passed them to the window.
    QPointF Logical(const ModelPoint& p) const {
        // Model y grows upward and user y downward, hence the minus: with the origin at 200, 100,
        // the model point 10, 30 becomes 210, 70. Without the narrowing to float, the figure could
        // sit slightly off the points that the pass drew.
        return user_to_logical_.map(
            QPointF(static_cast<float>(origin_.CX + p.x), static_cast<float>(origin_.CY - p.y)));
    }

    void Mark(const FigureMark& mark) {
        // The radius is in logical pixels and does not follow the user scale, so marks stay round
        // even when the two axes are scaled differently.
        const double radius = mark.point == StepPoint::T ? kCurveMarkRadius : kMarkRadius;
        painter_.setPen(QPen(kStepOverlayColours.chain, kOutlineWidth));
        painter_.setBrush(MarkFill(mark.point));
        painter_.drawEllipse(Logical(mark.at), radius, radius);
    }

    // With hard edges nothing shows through the halo either.
    QColor Halo() const {
        QColor halo = kStepOverlayColours.halo;
        // A translucent halo would blend with whatever lies below into colours outside the
        // animation's palette; the opaque one is listed by StepOverlayOpaqueColours.
        if (!smooth_) {
            halo.setAlpha(255);
        }
        return halo;
    }

    // Above and to the right of the point, else at another of its corners where that one is
    // taken by an earlier label; on a halo that keeps it legible over any drawing.
    void Label(const FigureLabel& label, std::vector<QRectF>& taken) {
        const QString name = QString::fromStdString(label.text);
        const QFontMetricsF metrics(font_, painter_.device());
        const double width = metrics.horizontalAdvance(name);
        // Text is placed by its baseline, so a label below the point must come down by the ascent
        // as well as the offset.
        const double below = kLabelOffset + metrics.ascent();
        const std::array<QPointF, 4> corners{{{kLabelOffset, -kLabelOffset},
                                              {kLabelOffset, below},
                                              {-kLabelOffset - width, -kLabelOffset},
                                              {-kLabelOffset - width, below}}};
        const QPointF at = Logical(label.at);
        QPainterPath text;
        for (const QPointF& corner : corners) {
            QPainterPath candidate;
            candidate.addText(at + corner, font_, name);
            // A pixel of margin on each side keeps labels from touching.
            const QRectF box = candidate.boundingRect().adjusted(-1, -1, 1, 1);
            const bool free = std::none_of(taken.begin(), taken.end(),
                                           [&](const QRectF& t) { return t.intersects(box); });
            // The first corner is kept as a fallback and replaced only by a free one. If the first
            // two are taken and the third is free, the third wins; if all four are taken, the
            // label stays at the first and overlaps.
            if (text.isEmpty() || free) {
                text = candidate;
            }
            if (free) {
                break;
            }
        }
        taken.push_back(text.boundingRect());
        // The stroke goes first: it straddles the outline, and the fill then covers its inner
        // half, leaving the halo only around the letters.
        painter_.strokePath(text,
                            QPen(Halo(), kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.fillPath(text, kStepOverlayColours.text);
    }

    // In the field's lower-left corner.
    void Caption(const std::vector<std::string>& lines) {
        // Unlike the labels, which are paths built with font_, the caption is drawn as text and
        // needs the painter's own font set.
        painter_.setFont(font_);
        const QFontMetricsF metrics(font_, painter_.device());
        QStringList texts;
        double width = 0;
        for (const std::string& line : lines) {
            texts << QString::fromStdString(line);
            width = std::max(width, metrics.horizontalAdvance(texts.back()));
        }
        // Logical adds the origin back, so this is the user point 0, 2 * CY: with CY at 100, the
        // left edge at y 200.
        const QPointF corner = Logical({-origin_.CX, -origin_.CY});
        // One line spacing for each line plus padding above and below: 3 lines of 18 with a
        // padding of 6 would make 66. The box is built upward from the corner, so more lines raise
        // its top and leave its bottom in place.
        const double height = metrics.lineSpacing() * texts.size() + 2 * kCaptionPadding;
        const QRectF box(corner.x() + kCaptionMargin, corner.y() - kCaptionMargin - height,
                         width + 2 * kCaptionPadding, height);
        painter_.setPen(QPen(kStepOverlayColours.chain, 1));
        painter_.setBrush(Halo());
        painter_.drawRect(box);
        painter_.setPen(kStepOverlayColours.text);
        // Each baseline lies one ascent below the top of its line, since drawText at a point takes
        // the baseline.
        for (int i = 0; i < texts.size(); ++i) {
            painter_.drawText(
                QPointF(box.left() + kCaptionPadding,
                        box.top() + kCaptionPadding + metrics.ascent() + i * metrics.lineSpacing()),
                texts[i]);
        }
    }

    QPainter& painter_;
    QTransform user_to_logical_;
    const PassOrigin& origin_;
    double k_;
    bool smooth_;
    QFont font_;
};

}  // namespace

// The closure holds the figure, labels, origin and scale by value, so it can be kept after the
// pass is gone and painted on several devices in turn.
DrawingOverlay StepOverlay(const PassRecord& pass, int step, const UserScale& scale,
                           OverlayEdges edges) {
    StepFigure figure = FigureOfStep(pass, step);
    // Placed with the scale in force, as distances between marks on screen depend on it.
    std::vector<FigureLabel> labels =
        LabelsOfMarks(figure.marks, {scale.pixels_per_unit_x, scale.pixels_per_unit_y});
    return [figure = std::move(figure), labels = std::move(labels), origin = pass.origin, scale,
            edges](QPainter& painter, const QTransform& user_to_device) {
        // Device pixels to one logical pixel of the window.
        const double k = user_to_device.m11() / scale.pixels_per_unit_x;
        // With 6 device pixels and 3 logical pixels to the unit, k is 2. A zero scale makes the
        // quotient infinite or not a number; that, zero or a negative one falls back to 1, since
        // FigurePainter divides by k.
        FigurePainter(painter, user_to_device, origin, std::isfinite(k) && k > 0 ? k : 1, edges)
            .Paint(figure, labels);
    };
}

// The colours that a figure with hard edges is painted in, the halo made opaque as Halo makes it.
// A colour added to the figure must be added here too, or the animation will replace it with the
// nearest it has.
std::vector<QColor> StepOverlayOpaqueColours() {
    const StepOverlayColours& c = kStepOverlayColours;
    QColor halo = c.halo;
    halo.setAlpha(255);
    return {c.chain, c.first_level, c.second_level, c.curve_point, c.chain_point, c.text, halo};
}

}  // namespace catena
