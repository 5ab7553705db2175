// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runtime that an output of a drawing is drawn anew into: it keeps the user scale and the pen
// as a window of that client area would, answers every message at once without showing it, and
// has no controls. Each output (a picture, a page, an SVG file) draws the points and lines.
#pragma once

#include <string>

#include "shell/runtime.h"
#include "shell/user_scale.h"

namespace catena {

class DrawingRuntime : public Runtime {
  public:
    // The client area, in logical pixels, that the scale is set against; until a form sets its
    // scale, a unit is a pixel.
    DrawingRuntime(double client_width, double client_height);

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
    // What was drawn stays: a drawing is kept since its last erase, so none comes in between.
    void Cls() override {}

    void MsgBox(std::string_view) override {}
    void Show(FormId) override {}
    void End() override {}

    const UserScale& Scale() const { return scale_; }
    // Pixels, 1 to 3, as the screen draws them.
    int DrawWidth() const { return draw_width_; }

  private:
    double client_width_;
    double client_height_;
    UserScale scale_;
    int draw_width_ = 1;
};

// The reason of a failed output as the program says it, naming the file.
std::string SaveFailure(const std::string& path, const std::string& reason);

}  // namespace catena
