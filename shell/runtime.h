// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runtime adapter: everything a form's logic asks of the windowing runtime. Each form gets
// its own Runtime, bound to its window; the Qt adapter implements it on screen, the recording
// adapter in tests and in the trace tool.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/values.h"

namespace catena {

enum class FormId { Form1, Form2, Form3, Form4 };

// The form's name, as its layout and the trace of a Show give it.
constexpr std::string_view FormName(FormId form) {
    constexpr std::array<std::string_view, 4> kNames{"Form1", "Form2", "Form3", "Form4"};
    return kNames[static_cast<std::size_t>(form)];
}

// ScaleMode values that the forms set.
enum class ScaleMode { User = 0, Centimetres = 7 };

class Runtime {
  public:
    virtual ~Runtime() = default;

    // Controls of this form, by name ("Text1", "Command4").
    virtual std::string Text(std::string_view control) = 0;
    virtual void SetText(std::string_view control, std::string_view text) = 0;
    // The revision of a text box's text: it changes each time the text changes, by SetText or by
    // the user, so a reading of the text taken at one revision holds while it stays the same.
    // Revisions come from one count for the whole form, which only grows.
    virtual std::uint64_t TextRevision(std::string_view control) = 0;
    // The latest revision of any text box of the form: while it stays the same, no text changed.
    virtual std::uint64_t LatestTextRevision() = 0;
    virtual void SetBackColor(std::string_view control, Colour colour) = 0;
    // True while that command button's Click handler, and all it calls, runs.
    virtual bool ButtonValue(std::string_view control) = 0;
    // Position of a scroll bar.
    virtual int ScrollValue(std::string_view control) = 0;

    // Drawing surface of this form, in user units with the origin at the top-left, y down.
    virtual void SetScaleMode(ScaleMode mode) = 0;
    virtual void SetScaleWidth(float width) = 0;
    virtual void SetScaleHeight(float height) = 0;
    virtual float ScaleWidth() = 0;
    virtual float ScaleHeight() = 0;
    virtual void SetDrawWidth(int width) = 0;
    // Without a colour, the point or line is drawn in the form's foreground colour.
    virtual void PSet(float x, float y, std::optional<Colour> colour) = 0;
    virtual void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) = 0;
    virtual void Cls() = 0;

    // Program-wide services.
    // Modal message box with one OK button; returns once the user has closed it.
    virtual void MsgBox(std::string_view text) = 0;
    // Creates the form on first use, shows it and activates it, without waiting.
    virtual void Show(FormId form) = 0;
    // Ends the program: every window closes and no further handler runs.
    virtual void End() = 0;
};

}  // namespace catena
