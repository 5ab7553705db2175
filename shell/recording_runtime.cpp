// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/recording_runtime.h"

#include <array>
#include <cstdio>

#include "shell/number_chars.h"

namespace catena {
namespace {

// The shortest text that reads back as the same single-precision value.
std::string FloatText(float value) {
    return FloatToShortestChars(value);
}

std::string ColourText(const std::optional<Colour>& colour) {
    // An empty colour stands for the foreground, so the trace names it instead of inventing a
    // value.
    if (!colour) {
        return "fore";
    }
    std::array<char, 8> buffer{};
    // The hash, six digits and the closing zero fill the eight bytes exactly, for channels up to
    // 255: 0, 0, 128 gives "#000080".
    std::snprintf(buffer.data(), buffer.size(), "#%02x%02x%02x", colour->r, colour->g, colour->b);
    return buffer.data();
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    // Read as unsigned, the bytes of a UTF-8 letter are 0x80 or more and pass through unchanged;
    // as signed chars they could be negative and be taken for control characters below 0x20.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    std::array<char, 8> buffer{};
                    std::snprintf(buffer.data(), buffer.size(), "\\u%04x", c);
                    out += buffer.data();
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// The runtime keeps a pointer to its layout, so this one has static storage and outlives the
// runtimes that use it.
const FormLayout kNoControls{.name = "A window without controls", .caption = {}, .controls = {}};

}  // namespace

// Each kind reads only the fields that its recorder fills. Free text goes through JsonString, so a
// line break inside a message cannot split its trace line.
std::string FormatCall(const RecordedCall& call) {
    using Kind = RecordedCall::Kind;
    switch (call.kind) {
        case Kind::Scale:
            return "scale " + FloatText(call.x1) + " " + FloatText(call.y1);
        case Kind::Width:
            return "width " + std::to_string(call.width);
        case Kind::PSet:
            return "pset " + FloatText(call.x1) + " " + FloatText(call.y1) + " " +
                   ColourText(call.colour);
        case Kind::Line:
            return "line " + FloatText(call.x1) + " " + FloatText(call.y1) + " " +
                   FloatText(call.x2) + " " + FloatText(call.y2) + " " + ColourText(call.colour);
        case Kind::Cls:
            return "cls";
        case Kind::MsgBox:
            return "msgbox " + JsonString(call.text);
        case Kind::Text:
            return "text " + call.control + " " + JsonString(call.text);
        case Kind::BackColor:
            return "back " + call.control + " " + ColourText(call.colour);
        case Kind::Show:
            return "show " + std::string(FormName(call.form));
        case Kind::End:
            return "end";
    }
    // Reached only by a value outside the enumeration; the switch has no default, which lets a
    // compiler warn when a new kind lacks its case.
    return "";
}

RecordingRuntime::RecordingRuntime() : RecordingRuntime(kNoControls) {}

// Keeps the layout's address for later error messages, so the layout must outlive the runtime.
// Names, texts and scroll positions are copied into the maps, and later changes touch only those
// copies.
RecordingRuntime::RecordingRuntime(const FormLayout& layout) : layout_(&layout) {
    for (const ControlSpec& control : layout.controls) {
        // For a name that occurs twice, emplace keeps the first kind, while the texts and scroll
        // values below keep the last entry.
        kinds_.emplace(std::string(control.name), control.kind);
        if (control.kind == ControlKind::TextBox) {
            texts_.insert_or_assign(std::string(control.name),
                                    TextBox{.text = std::string(control.caption)});
        } else if (control.kind == ControlKind::HScrollBar) {
            scroll_values_.insert_or_assign(std::string(control.name), control.value);
        }
    }
}

void RecordingRuntime::Expect(std::string_view control, ControlKind kind) const {
    const auto found = kinds_.find(control);
    // A control of another kind is refused just like a missing one: asking for the text box of a
    // button's name ends here too.
    if (found == kinds_.end() || found->second != kind) {
        UnknownControl(*layout_, control, KindName(kind));
    }
}

void RecordingRuntime::Type(std::string_view control, std::string_view text) {
    Expect(control, ControlKind::TextBox);
    // Expect has passed, and the constructor gave each text box an entry, so find cannot miss
    // here.
    TextBox& box = texts_.find(control)->second;
    box.text = text;
    // One counter serves all the fields, so revisions also tell which field changed last: typing
    // in A, B, then A again leaves A at 3 and B at 2. Designed texts start at 0, and typing the
    // same text still counts as a change.
    box.revision = ++latest_text_revision_;
}

void RecordingRuntime::Scroll(std::string_view control, int value) {
    Expect(control, ControlKind::HScrollBar);
    // The value is stored as given, without a check against the bar's range, and no call is
    // recorded.
    scroll_values_.find(control)->second = value;
}

int RecordingRuntime::ScrollValue(std::string_view control) {
    Expect(control, ControlKind::HScrollBar);
    return scroll_values_.find(control)->second;
}

void RecordingRuntime::Click(std::string_view button, const std::function<void()>& handler) {
    Expect(button, ControlKind::CommandButton);
    // ButtonValue compares with this name, so it must be set before the handler runs and cleared
    // after it.
    pressed_button_ = button;
    handler();
    pressed_button_.clear();
}

bool RecordingRuntime::Click(std::string_view button, const FormEvents& events) {
    for (const auto& [name, handler] : events.clicks) {
        if (name == button) {
            // Passes on to the other overload, which also checks that the layout has this button.
            // Only the first handler of that name runs.
            Click(name, handler);
            return true;
        }
    }
    return false;
}

std::vector<RecordedCall> RecordingRuntime::CallsOf(RecordedCall::Kind kind) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : calls) {
        if (call.kind == kind) {
            found.push_back(call);
        }
    }
    return found;
}

Colour RecordingRuntime::BackColor(std::string_view control) const {
    // Controls of every kind have a back colour, so only the name is checked, not the kind.
    if (!kinds_.contains(control)) {
        UnknownControl(*layout_, control, "control");
    }
    auto found = back_colours_.find(control);
    // A control whose colour was not set by SetBackColor counts as white.
    return found == back_colours_.end() ? kWhite : found->second;
}

const RecordingRuntime::TextBox& RecordingRuntime::FindTextBox(std::string_view control) const {
    // The text boxes are exactly the names that have a text.
    const auto found = texts_.find(control);
    if (found == texts_.end()) {
        UnknownControl(*layout_, control, KindName(ControlKind::TextBox));
    }
    return found->second;
}

std::string RecordingRuntime::Text(std::string_view control) {
    return FindTextBox(control).text;
}

std::uint64_t RecordingRuntime::TextRevision(std::string_view control) {
    return FindTextBox(control).revision;
}

void RecordingRuntime::SetText(std::string_view control, std::string_view text) {
    // Going through Type raises the revision as the user's typing does, and stops at an unknown
    // name before anything is recorded.
    Type(control, text);
    calls.push_back({.kind = RecordedCall::Kind::Text,
                     .control = std::string(control),
                     .text = std::string(text)});
}

void RecordingRuntime::SetBackColor(std::string_view control, Colour colour) {
    if (!kinds_.contains(control)) {
        UnknownControl(*layout_, control, "control");
    }
    back_colours_.insert_or_assign(std::string(control), colour);
    calls.push_back(
        {.kind = RecordedCall::Kind::BackColor, .colour = colour, .control = std::string(control)});
}

bool RecordingRuntime::ButtonValue(std::string_view control) {
    Expect(control, ControlKind::CommandButton);
    // True only while Click runs this button's handler. Without the first test, an empty name
    // would match when no button is pressed.
    return !pressed_button_.empty() && pressed_button_ == control;
}

// The mode is neither kept nor recorded, so it leaves no line in the trace.
void RecordingRuntime::SetScaleMode(ScaleMode) {}

void RecordingRuntime::SetScaleWidth(float width) {
    // Records nothing by itself: the width waits for SetScaleHeight, which writes both into one
    // call.
    scale_width_ = width;
}

void RecordingRuntime::SetScaleHeight(float height) {
    // The scale is complete once its height is set: both forms set the width first.
    scale_height_ = height;
    // Width 640 and then height 480 give "scale 640 480"; with the height set first, the record
    // would hold the earlier width, 0 at the start.
    calls.push_back({.kind = RecordedCall::Kind::Scale, .x1 = scale_width_, .y1 = scale_height_});
}

void RecordingRuntime::SetDrawWidth(int width) {
    calls.push_back({.kind = RecordedCall::Kind::Width, .width = width});
}

void RecordingRuntime::PSet(float x, float y, std::optional<Colour> colour) {
    // Coordinates are kept as the form gave them, in its own scale, and an empty colour stays
    // empty until it is formatted.
    calls.push_back({.kind = RecordedCall::Kind::PSet, .x1 = x, .y1 = y, .colour = colour});
}

void RecordingRuntime::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    calls.push_back({.kind = RecordedCall::Kind::Line,
                     .x1 = x1,
                     .y1 = y1,
                     .x2 = x2,
                     .y2 = y2,
                     .colour = colour});
}

void RecordingRuntime::Cls() {
    calls.push_back({.kind = RecordedCall::Kind::Cls});
}

void RecordingRuntime::MsgBox(std::string_view text) {
    // Recorded before the callback runs, so a callback that reads calls finds its own message
    // there. Without a callback the box is answered simply by returning.
    calls.push_back({.kind = RecordedCall::Kind::MsgBox, .text = std::string(text)});
    if (on_msgbox) {
        on_msgbox(text);
    }
}

void RecordingRuntime::Show(FormId form) {
    // No form is opened here; whoever drives the runtime reads the record to learn which one was
    // asked for.
    calls.push_back({.kind = RecordedCall::Kind::Show, .form = form});
}

void RecordingRuntime::End() {
    // End returns to its caller, so the rest of the handler still runs and may record more calls;
    // the driver has to ask ended() afterwards.
    ended_ = true;
    calls.push_back({.kind = RecordedCall::Kind::End});
}

}  // namespace catena
