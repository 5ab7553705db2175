// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A runtime that draws into a picture of the plot window's client area, one pixel to a logical
// pixel, as the window's drawing surface draws: dots on the same whole pixels, lines with the
// same pen. It has no controls, answers every message at once and shows no window, so that a
// drawing can be made anew off screen from what it is made of.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include "shell/drawing_record.h"
#include "shell/runtime.h"

namespace catena {

class PictureRuntime final : public Runtime {
  public:
    PictureRuntime(QSize size, QColor foreground, QColor background);

    const QImage& Picture() const { return picture_; }
    const UserScale& Scale() const { return scale_; }

    std::string Text(std::string_view) override { return {}; }
    void SetText(std::string_view, std::string_view) override {}
    std::uint64_t TextRevision(std::string_view) override { return 0; }
    std::uint64_t LatestTextRevision() override { return 0; }
    void SetBackColor(std::string_view, Colour) override {}
    bool ButtonValue(std::string_view) override { return false; }
    int ScrollValue(std::string_view) override { return 0; }

    void SetScaleMode(ScaleMode mode) override;
    void SetScaleWidth(float width) override;
    void SetScaleHeight(float height) override;
    float ScaleWidth() override { return scale_.width; }
    float ScaleHeight() override { return scale_.height; }
    void SetDrawWidth(int width) override;
    void PSet(float x, float y, std::optional<Colour> colour) override;
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;
    void Cls() override;

    void MsgBox(std::string_view) override {}
    void Show(FormId) override {}
    void End() override {}

  private:
    QRgb PenColour(std::optional<Colour> colour) const;

    QImage picture_;
    QColor foreground_;
    QColor background_;
    UserScale scale_;
    int draw_width_ = 1;
};

}  // namespace catena
