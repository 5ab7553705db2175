// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/web_form_site.h"

#include <string>
#include <utility>

#include "shell/web/page_glue.h"

namespace catena {

WebFormSite::WebFormSite(FormId id, const FormLayout& layout, const TitleDocument* document,
                         Navigator& navigator, HandlerGate& gate)
    : form_(id, layout, document), runtime_(form_, navigator), gate_(gate) {}

void WebFormSite::Wire(FormEvents events) {
    // A handler for a control that the form lacks ends the program (WebForm::Control).
    for (auto& [name, handler] : events.clicks) {
        const int control = form_.Control(name, ControlKind::CommandButton);
        clicks_[control] = [this, name = std::string(name), handler = std::move(handler)] {
            runtime_.RunClick(name, handler);
        };
    }
    for (auto& [name, handler] : events.changes) {
        changes_[form_.Control(name, ControlKind::HScrollBar)] = std::move(handler);
    }
    activate_ = std::move(events.activate);
}

void WebFormSite::Clicked(int control) {
    if (const auto found = clicks_.find(control); found != clicks_.end()) {
        gate_.Run(found->second);
    }
}

void WebFormSite::Changed(int control) {
    if (const auto found = changes_.find(control); found != changes_.end()) {
        gate_.Run(found->second);
    }
}

void WebFormSite::ShowAsDesigned() {
    catena_page_show(form_.Number());
    form_.Drawing().FitClientArea();
}

void WebFormSite::Close() {
    catena_page_hide(form_.Number());
}

bool WebFormSite::Visible() const {
    return catena_page_visible(form_.Number()) != 0;
}

void WebFormSite::WhenOnScreen(std::function<void()> ready) {
    // The page lays the form out before it paints the next frame.
    awaiting_screen_.push_back(std::move(ready));
    catena_page_request_frame();
}

void WebFormSite::Frame() {
    form_.Drawing().Present();
    if (!Visible()) {
        return;
    }
    for (auto& ready : std::exchange(awaiting_screen_, {})) {
        ready();
    }
}

void WebFormSite::Resized(WebDrawing::Fit fit) {
    form_.Drawing().FitClientArea(fit);
}

}  // namespace catena
