// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running program's adapter in the page: it makes each form's element, hands the page's
// events to the forms, feeds the focus's moves to the activation rule, and runs what the
// program hands to the event loop from the page's own timers, so that a handler run from there
// can be suspended by a message box as one run from a click can.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shell/program/form_site.h"
#include "shell/program/running_program.h"
#include "shell/web/drawing_describer.h"
#include "shell/web/page_events.h"
#include "shell/web/web_form_site.h"

namespace catena {

class WebProgramAdapter final : public ProgramAdapter, private PageListener {
  public:
    WebProgramAdapter();
    ~WebProgramAdapter() override;
    WebProgramAdapter(const WebProgramAdapter&) = delete;
    WebProgramAdapter& operator=(const WebProgramAdapter&) = delete;

    // Makes the running program, which starts on the title card, and listens to the page from
    // now on. The adapter holds the program: it goes first when the adapter goes.
    void Run();
    RunningProgram& Program() { return *program_; }

    // Where the plot window's extras hook in: called once the plot window and its logic exist.
    using PlotWindowHook = std::function<void(PlotWindow& plot, WebFormSite& site)>;
    void OnPlotWindowMade(PlotWindowHook hook) { plot_window_hooks_.push_back(std::move(hook)); }
    // The name of the lesson last opened or saved, empty before.
    const std::string& LessonName() const { return lesson_name_; }

    // The form's site, once made.
    WebFormSite* Site(FormId form) { return sites_[static_cast<std::size_t>(form)]; }

    // Calls the function after that many milliseconds, from the page's event loop.
    void After(double milliseconds, std::function<void()> function);

    std::unique_ptr<FormSite> Open(FormId form, const FormLayout& layout,
                                   const TitleDocument* document, Navigator& navigator,
                                   HandlerGate& gate) override;
    void Later(std::function<void()> function) override { After(0, std::move(function)); }
    void Quit() override;
    void PlotWindowMade(PlotWindow& plot, FormSite& site) override;
    void LessonNamed(const std::string& name) override { lesson_name_ = name; }

  private:
    void Clicked(FormId form, int control) override;
    void Changed(FormId form, int control) override;
    void TextEdited(FormId form, int control) override;
    void FocusMoved(std::optional<FormId> form) override;
    void Frame() override;
    void Resized() override;
    void TimerFired(std::uint32_t number) override;

    std::array<WebFormSite*, 4> sites_{};
    std::vector<PlotWindowHook> plot_window_hooks_;
    std::unique_ptr<DrawingDescriber> plot_describer_;  // goes before the plot window it describes
    std::unique_ptr<RunningProgram> program_;
    std::string lesson_name_;
    std::map<std::uint32_t, std::function<void()>> scheduled_;
    std::uint32_t next_scheduled_ = 0;
    std::uint64_t focus_moves_ = 0;  // a settling counts only for the last move
    std::uint64_t resizes_ = 0;      // and a trimming only for the last resize
};

}  // namespace catena
