// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A runtime that passes every call on to another one, except that it answers each message box
// at once without showing it: for a drawing drawn anew on screen, whose messages were read
// when it was first drawn.
#pragma once

#include "shell/runtime.h"

namespace catena {

class MessagesAnsweredRuntime final : public Runtime {
  public:
    explicit MessagesAnsweredRuntime(Runtime& runtime) : runtime_(runtime) {}

    std::string Text(std::string_view control) override { return runtime_.Text(control); }
    void SetText(std::string_view control, std::string_view text) override {
        runtime_.SetText(control, text);
    }
    std::uint64_t TextRevision(std::string_view control) override {
        return runtime_.TextRevision(control);
    }
    std::uint64_t LatestTextRevision() override { return runtime_.LatestTextRevision(); }
    void SetBackColor(std::string_view control, Colour colour) override {
        runtime_.SetBackColor(control, colour);
    }
    bool ButtonValue(std::string_view control) override { return runtime_.ButtonValue(control); }
    int ScrollValue(std::string_view control) override { return runtime_.ScrollValue(control); }

    void SetScaleMode(ScaleMode mode) override { runtime_.SetScaleMode(mode); }
    void SetScaleWidth(float width) override { runtime_.SetScaleWidth(width); }
    void SetScaleHeight(float height) override { runtime_.SetScaleHeight(height); }
    float ScaleWidth() override { return runtime_.ScaleWidth(); }
    float ScaleHeight() override { return runtime_.ScaleHeight(); }
    void SetDrawWidth(int width) override { runtime_.SetDrawWidth(width); }
    void PSet(float x, float y, std::optional<Colour> colour) override {
        runtime_.PSet(x, y, colour);
    }
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override {
        runtime_.Line(x1, y1, x2, y2, colour);
    }
    void Cls() override { runtime_.Cls(); }

    void MsgBox(std::string_view) override {}
    void Show(FormId form) override { runtime_.Show(form); }
    void End() override { runtime_.End(); }

  private:
    Runtime& runtime_;
};

}  // namespace catena
