// A runtime adapter that does nothing: the cost of a curve pass with the adapter's calls and
// nothing behind them. Every field reads as "0", the plot window's designed text, and the scale
// reads back as it was written, since the plot window builds its field from it.
#pragma once

#include <string>
#include <string_view>

#include "shell/runtime.h"

namespace catena::bench {

class NullRuntime final : public Runtime {
  public:
    std::string Text(std::string_view) override { return "0"; }
    void SetText(std::string_view, std::string_view) override {}
    void SetBackColor(std::string_view, Colour) override {}
    bool ButtonValue(std::string_view) override { return false; }
    int ScrollValue(std::string_view) override { return 0; }

    void SetScaleMode(ScaleMode) override {}
    void SetScaleWidth(float width) override { scale_width_ = width; }
    void SetScaleHeight(float height) override { scale_height_ = height; }
    float ScaleWidth() override { return scale_width_; }
    float ScaleHeight() override { return scale_height_; }
    void SetDrawWidth(int) override {}
    void PSet(float, float, std::optional<Colour>) override {}
    void Line(float, float, float, float, std::optional<Colour>) override {}
    void Cls() override {}

    void MsgBox(std::string_view) override {}
    void Show(FormId) override {}
    void End() override {}

  private:
    float scale_width_ = 0;
    float scale_height_ = 0;
};

}  // namespace catena::bench
