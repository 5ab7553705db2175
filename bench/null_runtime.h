// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A runtime adapter that does nothing but keep the texts of the fields and their revisions: the
// cost of a curve pass with the adapter's calls and nothing behind them. Each field is looked up
// by name, as the recording adapter does, starting from the layout's designed texts; the scale
// reads back as it was written, since the plot window builds its field from it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "shell/form_layout.h"
#include "shell/runtime.h"

namespace catena::bench {

class NullRuntime final : public Runtime {
  public:
    explicit NullRuntime(const FormLayout& layout) {
        for (const ControlSpec& control : layout.controls) {
            if (control.kind == ControlKind::TextBox) {
                texts_.insert_or_assign(std::string(control.name),
                                        TextBox{.text = std::string(control.caption)});
            }
        }
    }

    // The user typing into a field.
    void Type(std::string_view control, std::string_view text) {
        TextBox& box = texts_[std::string(control)];
        box.text = text;
        box.revision = ++latest_text_revision_;
    }

    std::string Text(std::string_view control) override {
        auto found = texts_.find(control);
        return found == texts_.end() ? std::string() : found->second.text;
    }
    void SetText(std::string_view control, std::string_view text) override { Type(control, text); }
    std::uint64_t TextRevision(std::string_view control) override {
        auto found = texts_.find(control);
        return found == texts_.end() ? 0 : found->second.revision;
    }
    std::uint64_t LatestTextRevision() override { return latest_text_revision_; }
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
    struct TextBox {
        std::string text;
        std::uint64_t revision = 0;
    };
    std::map<std::string, TextBox, std::less<>> texts_;
    std::uint64_t latest_text_revision_ = 0;
    float scale_width_ = 0;
    float scale_height_ = 0;
};

}  // namespace catena::bench
