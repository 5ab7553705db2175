// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A runtime adapter without a window: it records every call that a form's logic makes, answers
// every message box at once and keeps the texts and colours of the controls. The trace tool
// prints what it records; tests read it. Like the window, it knows only the controls of its
// layout: naming any other ends the program with the name (UnknownControl).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/form_events.h"
#include "shell/form_layout.h"
#include "shell/runtime.h"

namespace catena {

struct RecordedCall {
    enum class Kind { Scale, Width, PSet, Line, Cls, MsgBox, Text, BackColor, Show, End };
    Kind kind;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // PSet uses x1, y1; Scale puts width, height in x1, y1
    std::optional<Colour> colour{};        // PSet, Line (empty: foreground), BackColor
    int width = 0;                         // Width
    std::string control{};                 // Text, BackColor
    std::string text{};                    // MsgBox, Text
    FormId form = FormId::Form1;           // Show
};

// One line of the trace: "pset 310 225 #000080", "msgbox \"fuori campo X3\"", ...
std::string FormatCall(const RecordedCall& call);

class RecordingRuntime : public Runtime {
  public:
    std::vector<RecordedCall> calls;
    // Called with each message as its box opens, before the box is answered.
    std::function<void(std::string_view)> on_msgbox;

    // A window without controls, for logic that only draws and reports.
    RecordingRuntime();
    // Starts with the designed texts of the layout's text boxes, as a window opens.
    explicit RecordingRuntime(const FormLayout& layout);

    // The user typing into a field: changes its text, and its revision, without a recorded call.
    void Type(std::string_view control, std::string_view text);
    // The user moving a scroll bar: sets its position; the caller then runs its Change handler.
    void Scroll(std::string_view control, int value);
    // Runs a button's click handler with the button's Value true, as the runtime does.
    void Click(std::string_view button, const std::function<void()>& handler);
    // The same with the handler that the form's events give the button; false if it has none.
    bool Click(std::string_view button, const FormEvents& events);
    bool ended() const { return ended_; }
    // The recorded calls of one kind, in the order made.
    std::vector<RecordedCall> CallsOf(RecordedCall::Kind kind) const;
    Colour BackColor(std::string_view control) const;

    std::string Text(std::string_view control) override;
    void SetText(std::string_view control, std::string_view text) override;
    std::uint64_t TextRevision(std::string_view control) override;
    std::uint64_t LatestTextRevision() override { return latest_text_revision_; }
    void SetBackColor(std::string_view control, Colour colour) override;
    bool ButtonValue(std::string_view control) override;
    int ScrollValue(std::string_view control) override;

    void SetScaleMode(ScaleMode mode) override;
    void SetScaleWidth(float width) override;
    void SetScaleHeight(float height) override;
    float ScaleWidth() override { return scale_width_; }
    float ScaleHeight() override { return scale_height_; }
    void SetDrawWidth(int width) override;
    void PSet(float x, float y, std::optional<Colour> colour) override;
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;
    void Cls() override;

    void MsgBox(std::string_view text) override;
    void Show(FormId form) override;
    void End() override;

  private:
    // The control's kind, ending the program when the layout has no such control.
    void Expect(std::string_view control, ControlKind kind) const;

    struct TextBox {
        std::string text;
        std::uint64_t revision = 0;
    };
    const TextBox& FindTextBox(std::string_view control) const;

    const FormLayout* layout_;
    std::map<std::string, ControlKind, std::less<>> kinds_;
    std::map<std::string, TextBox, std::less<>> texts_;
    std::uint64_t latest_text_revision_ = 0;
    std::map<std::string, Colour, std::less<>> back_colours_;
    std::map<std::string, int, std::less<>> scroll_values_;
    std::string pressed_button_;
    float scale_width_ = 0;
    float scale_height_ = 0;
    bool ended_ = false;
};

}  // namespace catena
