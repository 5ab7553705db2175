// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/web_program_adapter.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "shell/program/program_timing.h"
#include "shell/web/page_colours.h"
#include "shell/web/page_glue.h"

namespace catena {

WebProgramAdapter::WebProgramAdapter() {
    catena_page_colours(page_colours::Packed(page_colours::kWindow),
                        page_colours::Packed(page_colours::kWindowText),
                        page_colours::Packed(page_colours::kDark),
                        page_colours::Packed(page_colours::kHighlightedText));
}

// The order matters here. The page is cut off first, so that no event reaches a half-destroyed
// adapter, and the describer goes before the program because it refers to the plot window. Left to
// the members' own reverse order, the program would go first.
WebProgramAdapter::~WebProgramAdapter() {
    ListenToPage(nullptr);
    plot_describer_.reset();
    program_.reset();
}

void WebProgramAdapter::Run() {
    program_ = std::make_unique<RunningProgram>(*this);
    // Listening begins before Start, so an event raised while the first form opens already finds
    // the adapter and its program.
    ListenToPage(this);
    program_->Start();
}

void WebProgramAdapter::After(double milliseconds, std::function<void()> function) {
    const std::uint32_t number = next_scheduled_++;
    // Stored before the page is asked for the timer, so the number can be looked up whenever
    // TimerFired brings it back.
    scheduled_.emplace(number, std::move(function));
    catena_page_later(static_cast<int>(number), milliseconds);
}

void WebProgramAdapter::TimerFired(std::uint32_t number) {
    const auto found = scheduled_.find(number);
    if (found == scheduled_.end()) {
        return;
    }
    // The function is moved out and its entry erased before the call: it runs once, may itself
    // call After, and stays alive in this local even if it is suspended midway.
    const std::function<void()> function = std::move(found->second);
    scheduled_.erase(found);
    function();
}

std::unique_ptr<FormSite> WebProgramAdapter::Open(FormId form, const FormLayout& layout,
                                                  const TitleDocument* document,
                                                  Navigator& navigator, HandlerGate& gate) {
    auto site = std::make_unique<WebFormSite>(form, layout, document, navigator, gate);
    // The caller owns the site; this plain pointer only serves to route page events to it.
    sites_[static_cast<std::size_t>(form)] = site.get();
    return site;
}

void WebProgramAdapter::Quit() {
    ListenToPage(nullptr);
    catena_page_ended();
}

void WebProgramAdapter::PlotWindowMade(PlotWindow& plot, FormSite& site) {
    static_cast<void>(site);
    // The hooks need the web type, so the site is looked up here instead of cast from the
    // argument. Form4 must have been opened by now, since the pointer is used without a check.
    WebFormSite& plot_site = *Site(FormId::Form4);
    plot_describer_ = std::make_unique<DrawingDescriber>(plot_site.Form(), plot);
    for (const PlotWindowHook& hook : plot_window_hooks_) {
        hook(plot, plot_site);
    }
}

void WebProgramAdapter::Clicked(FormId form, int control) {
    // An event for a form not opened yet, or with a control number the form lacks, is dropped.
    if (WebFormSite* site = Site(form); site && site->Form().HasControlNumber(control)) {
        site->Clicked(control);
    }
}

void WebProgramAdapter::Changed(FormId form, int control) {
    if (WebFormSite* site = Site(form); site && site->Form().HasControlNumber(control)) {
        site->Changed(control);
    }
}

void WebProgramAdapter::TextEdited(FormId form, int control) {
    if (WebFormSite* site = Site(form); site && site->Form().HasControlNumber(control)) {
        // An edit goes to the runtime, not to a handler: it only advances the text's revision.
        site->PageRuntime().TextEdited(control);
    }
}

void WebProgramAdapter::FocusMoved(std::optional<FormId> form) {
    if (!program_) {
        return;
    }
    program_->FocusMoved(form);
    // Forms shown one right after another make the focus bounce between them; only where it
    // comes to rest counts.
    const std::uint64_t move = ++focus_moves_;
    // With moves 4 and 5 in quick succession, the timer of move 4 finds the counter at 5 and does
    // nothing; that of move 5 reports the settling.
    After(kFocusSettlingMilliseconds, [this, move] {
        if (move == focus_moves_ && program_) {
            program_->FocusSettled();
        }
    });
}

void WebProgramAdapter::Frame() {
    for (WebFormSite* site : sites_) {
        if (site) {
            site->Frame();
        }
    }
    if (plot_describer_) {
        plot_describer_->Frame();
    }
}

void WebProgramAdapter::Resized() {
    const auto fit = [this](WebDrawing::Fit how) {
        for (WebFormSite* site : sites_) {
            if (site) {
                site->Resized(how);
            }
        }
    };
    // Growing happens at once on each resize, trimming only when no other resize has followed
    // within the delay. The lambda captures just the adapter, so the timer can hold a copy of it.
    fit(WebDrawing::Fit::Grow);
    const std::uint64_t resize = ++resizes_;
    After(kResizeSettleMilliseconds, [this, resize, fit] {
        if (resize == resizes_) {
            fit(WebDrawing::Fit::Trim);
        }
    });
}

}  // namespace catena
