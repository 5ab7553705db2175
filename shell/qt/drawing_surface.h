// The retained drawing surface of a form: a picture the size of the client area, in device
// pixels, that the form's drawing goes into and that every repaint shows. Its user scale maps
// user units onto the client area with the origin at the top-left corner and y downwards.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <optional>

#include "shell/qt/repaint_tiles.h"
#include "shell/runtime.h"
#include "shell/values.h"

namespace catena {

class DrawingSurface : public QWidget {
    Q_OBJECT

  public:
    explicit DrawingSurface(QWidget* parent = nullptr);

    // Either mode puts the origin at the top-left corner; centimetres also sets the units.
    void SetScaleMode(ScaleMode mode);
    // The client area becomes that many units across (down); the factor from units to pixels
    // is fixed now, from the present size of the client area.
    void SetScaleWidth(float width);
    void SetScaleHeight(float height);
    float ScaleWidth() const { return scale_width_; }
    float ScaleHeight() const { return scale_height_; }
    // Pen width in pixels, 1 to 3.
    void SetDrawWidth(int width);

    // Without a colour, the foreground colour.
    void PSet(float x, float y, std::optional<Colour> colour);
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour);
    void Cls();

    // The retained picture, in device pixels, and its device pixels per logical pixel.
    const QImage& Picture() const { return picture_; }
    qreal PictureRatio() const { return ratio_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CoverClientArea();
    // Schedules the repaint of what was drawn, given in device pixels.
    void Repaint(const QRect& device_area);
    // The part of the area, in logical pixels, that no control on the surface covers.
    QRegion Uncovered(const QRect& area) const;
    QPointF ToDevice(float x, float y) const;
    QColor PenColour(std::optional<Colour> colour) const;

    QImage picture_;
    RepaintTiles unpainted_;  // drawn on since the last repaint
    qreal ratio_ = 1;
    float scale_width_ = 0;
    float scale_height_ = 0;
    double pixels_per_unit_x_ = 1;  // logical pixels
    double pixels_per_unit_y_ = 1;
    int draw_width_ = 1;
};

}  // namespace catena
