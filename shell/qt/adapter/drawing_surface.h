// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The retained drawing surface of a form: a picture the size of the client area, in device
// pixels, that the form's drawing goes into and that every repaint shows. Its user scale maps
// user units onto the client area with the origin at the top-left corner and y downwards. The
// exports draw the drawing anew from what it is made of, placed as the surface places it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "plot/drawing_model.h"
#include "plot/step_figure.h"
#include "shell/qt/adapter/repaint_tiles.h"
#include "shell/qt/drawing/drawing_export.h"
#include "shell/qt/drawing/drawing_raster.h"
#include "shell/runtime.h"
#include "shell/user_scale.h"
#include "shell/values.h"

namespace catena {

class DrawingSurface : public QWidget {
    Q_OBJECT

  public:
    // The picture never takes more than this, whatever the size of the window: a larger window
    // shows the drawing clipped to the picture's top-left part.
    static constexpr int kLargestSide = 16384;            // device pixels
    static constexpr qsizetype kLargestPixels = 1 << 26;  // 256 MiB at 4 bytes a pixel
    // How long after the last resize the picture is trimmed to the client area.
    static constexpr int kResizeSettleMilliseconds = 250;

    explicit DrawingSurface(QWidget* parent = nullptr);

    // Either mode puts the origin at the top-left corner; centimetres also sets the units.
    void SetScaleMode(ScaleMode mode);
    // The client area becomes that many units across (down); the factor from units to pixels
    // is fixed now, from the present size of the client area.
    void SetScaleWidth(float width);
    void SetScaleHeight(float height);
    float ScaleWidth() const { return scale_.width; }
    float ScaleHeight() const { return scale_.height; }
    // Pen width in pixels, 1 to 3.
    void SetDrawWidth(int width);

    // Without a colour, the foreground colour.
    void PSet(float x, float y, std::optional<Colour> colour);
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour);
    void Cls();

    // The retained picture, in device pixels, and its device pixels per logical pixel.
    const QImage& Picture() const {
        pixels_ = {};  // the caller may keep a copy, which the next dot must not draw into
        return picture_;
    }
    qreal PictureRatio() const { return ratio_; }
    // The user scale in force.
    const UserScale& Scale() const { return scale_; }
    QColor Foreground() const;
    QColor Background() const;
    // What the surface shows, for the exports: the drawing made of those entries, placed as the
    // surface places it, and the overlay over it.
    DrawingView View(std::span<const DrawingEntry> entries) const;

    // Painted over the picture at every repaint; an empty overlay paints nothing. The figure is
    // what it paints, for the outputs that draw it by other means than a painter.
    void SetOverlay(DrawingOverlay overlay, std::optional<PlacedFigure> figure = std::nullopt);
    // The whole client area repainted at the next turn of the event loop, as when the overlay
    // changed.
    void RepaintAll() { update(); }

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // While a resize goes on the picture only grows, so that a window made smaller and larger
    // again keeps its drawing; once it settles the picture fits the client area.
    enum class Fit { Grow, Trim };
    void CoverClientArea(Fit fit);
    // Schedules the repaint of what was drawn, given in device pixels.
    void Repaint(QRect device_area);
    // Hands Qt the tiles drawn on since the first ones of this turn of the event loop.
    void AskForRepaint();
    // Schedules the repaint of the part of the region, in logical pixels, that no control on the
    // surface covers.
    void UpdateUncovered(QRegion region);
    // The helpers of a dot are inline: a pass draws a thousand dots, and its time is theirs.
    QPointF ToDevice(float x, float y) const { return Place(scale_, x, y, ratio_, ratio_); }
    // The foreground as pixels, kept while the palette stays, when the window's being active or
    // not does not change it; otherwise the palette is asked at each call, in the present state.
    void KeepForeground();
    QRgb PenColour(std::optional<Colour> colour) const {
        if (colour) {
            return qRgb(colour->r, colour->g, colour->b);
        }
        if (kept_foreground_) {
            return isEnabled() ? kept_foreground_->enabled : kept_foreground_->disabled;
        }
        return Foreground().rgb();
    }
    // The picture's pixels, for dots: asked of the picture (which detaches it from any copy)
    // at the first dot after the picture may have been shared or changed by other means.
    struct Pixels {
        uchar* bits = nullptr;
        qsizetype stride = 0;
        QSize size;
    };
    const Pixels& PicturePixels() {
        if (!pixels_.bits) {
            pixels_ = {picture_.bits(), picture_.bytesPerLine(), picture_.size()};
        }
        return pixels_;
    }
    // True when a dot on those device pixels needs no new repaint: at one device pixel per
    // pixel, its tiles wait already.
    bool DotWaits(QRect dot) const {
        return ratio_ == 1 && unpainted_.AllWaiting(dot.adjusted(-1, -1, 1, 1), size());
    }
    QImage picture_;
    mutable Pixels pixels_;   // none until a dot asks for them
    RepaintTiles unpainted_;  // drawn on since the last repaint
    QTimer resize_settled_;
    DrawingOverlay overlay_;
    std::optional<PlacedFigure> figure_;
    struct KeptForeground {
        QRgb enabled;
        QRgb disabled;
    };
    std::optional<KeptForeground> kept_foreground_;
    // Tiles that wait for a repaint that Qt was not asked for yet: Qt's own region of what waits
    // merges each rectangle into all it holds, which would cost more than the drawing.
    struct Unasked {
        std::vector<QRect> tiles;
        bool asking = false;  // the event that hands them over is posted
    };
    Unasked unasked_;
    qreal ratio_ = 1;
    UserScale scale_;
    QSize scale_basis_;  // the client area when the width and the height were last set
    int draw_width_ = 1;
    int dot_side_ = 1;  // device pixels, for the pen and the pixel ratio
};

}  // namespace catena
