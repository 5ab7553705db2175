// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/web_runtime.h"

#include <cstdlib>
#include <memory>

#include "shell/web/page_colours.h"
#include "shell/web/page_glue.h"

namespace catena {

// Each control gets a revision, not only the text boxes, so a control number indexes the vector
// directly. Zero means that the text has not changed since the form was made.
WebRuntime::WebRuntime(WebForm& form, Navigator& navigator)
    : form_(form), navigator_(navigator), revisions_(form.Layout().controls.size(), 0) {}

void WebRuntime::RunClick(std::string_view button, const std::function<void()>& handler) {
    pressed_button_.Run(button, handler);
}

std::string WebRuntime::Text(std::string_view control) {
    // The returned characters are a C allocation that belongs to the caller, so std::free releases
    // them on leaving; a null result reads as empty text.
    const std::unique_ptr<char, decltype(&std::free)> text(
        catena_page_text(form_.Number(), form_.Control(control, ControlKind::TextBox)), &std::free);
    return text ? std::string(text.get()) : std::string();
}

void WebRuntime::TextEdited(int control) {
    // Edits of other kinds of control leave the revisions alone.
    if (form_.Designed(control).kind == ControlKind::TextBox) {
        Revised(control);
    }
}

void WebRuntime::Revised(int control) {
    // One counter serves all the boxes. If control 3 changes and then control 5, they get
    // revisions 1 and 2, so the larger number is the later change and LatestTextRevision gives 2.
    revisions_[static_cast<std::size_t>(control)] = ++latest_revision_;
}

void WebRuntime::SetText(std::string_view control, std::string_view text) {
    const int number = form_.Control(control, ControlKind::TextBox);
    // The length goes along because a string_view need not end in a null character. A result of
    // zero leaves the revision as it was, so readers comparing revisions see no change.
    if (catena_page_set_text(form_.Number(), number, text.data(), text.size()) != 0) {
        Revised(number);
    }
}

std::uint64_t WebRuntime::TextRevision(std::string_view control) {
    return revisions_[static_cast<std::size_t>(form_.Control(control, ControlKind::TextBox))];
}

// A reader that remembers this number can tell with one comparison whether any text box has
// changed since.
std::uint64_t WebRuntime::LatestTextRevision() {
    return latest_revision_;
}

void WebRuntime::SetBackColor(std::string_view control, Colour colour) {
    catena_page_set_back_colour(form_.Number(), form_.Control(control),
                                page_colours::Packed(colour));
}

bool WebRuntime::ButtonValue(std::string_view control) {
    return pressed_button_.Is(control);
}

int WebRuntime::ScrollValue(std::string_view control) {
    // The position is asked of the page at each call; unlike the revisions, no copy is kept here.
    return catena_page_scroll_value(form_.Number(),
                                    form_.Control(control, ControlKind::HScrollBar));
}

void WebRuntime::SetScaleMode(ScaleMode mode) {
    // Scale and pen width are state of the form's drawing, so these calls only pass through and
    // the getters read back from the same place.
    form_.Drawing().SetScaleMode(mode);
}

void WebRuntime::SetScaleWidth(float width) {
    form_.Drawing().SetScaleWidth(width);
}

void WebRuntime::SetScaleHeight(float height) {
    form_.Drawing().SetScaleHeight(height);
}

float WebRuntime::ScaleWidth() {
    return form_.Drawing().ScaleWidth();
}

float WebRuntime::ScaleHeight() {
    return form_.Drawing().ScaleHeight();
}

void WebRuntime::SetDrawWidth(int width) {
    form_.Drawing().SetDrawWidth(width);
}

void WebRuntime::PSet(float x, float y, std::optional<Colour> colour) {
    form_.Drawing().PSet(x, y, colour);
}

void WebRuntime::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    form_.Drawing().Line(x1, y1, x2, y2, colour);
}

void WebRuntime::Cls() {
    form_.Drawing().Cls();
}

void WebRuntime::MsgBox(std::string_view text) {
    // The handler is suspended here, and goes on where it stopped once the box is closed; the
    // page meanwhile shows what it has drawn so far.
    catena_page_msgbox(text.data(), text.size());
}

void WebRuntime::Show(FormId form) {
    navigator_.Show(form);
}

void WebRuntime::End() {
    navigator_.End();
}

}  // namespace catena
