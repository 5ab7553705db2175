// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running program, whatever shows it: the four forms, each created the first time it is
// needed and kept until the end, the state that they share, the order in which their handlers
// run, when each is activated, and the lesson that they hold together. The adapter makes the
// windows and tells it where the focus went.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calibration/calibration_window.h"
#include "entry/segment_entry_window.h"
#include "plot/lesson.h"
#include "plot/plot_window.h"
#include "shell/messages_answered_runtime.h"
#include "shell/program/activation_tracker.h"
#include "shell/program/form_site.h"
#include "shell/program/handler_gate.h"
#include "shell/program/navigator.h"
#include "shell/title_card.h"

namespace catena {

class RunningProgram final : public Navigator {
  public:
    // The adapter must outlive the program.
    explicit RunningProgram(ProgramAdapter& adapter);
    ~RunningProgram() override;
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Start-up: the title card alone.
    void Start();
    // Start-up with a lesson: the plot window alone, whose activation draws the lesson. A lesson
    // that cannot be opened starts nothing: its message is returned, for the adapter to show
    // before it starts on the title card.
    std::optional<std::string> StartWithLesson(const std::string& path);

    // Creates the form on first use, shows it and activates it once it is on screen.
    void Show(FormId form) override;
    // Closes every window at once; no handler runs any more.
    void End() override;

    // The adapter's focus watcher: the focus moved to a form's window, or (empty) to a message
    // box or to no window of the program; and it has stayed put for the settling delay.
    void FocusMoved(std::optional<FormId> form) { tracker_.FocusMoved(form); }
    void FocusSettled() { tracker_.Settled(); }

    // A form's window and logic, created without being shown when not there yet: the plot
    // window reads the calibration's Incr and the entry's segments whether or not they were
    // ever shown.
    FormSite& Site(FormId form) { return Ensure(form); }
    TitleCard& Form1();
    CalibrationWindow& Form2();
    SegmentEntryWindow& Form3();
    PlotWindow& Form4();
    bool Exists(FormId form) const { return Slot(form) != nullptr; }
    HandlerGate& Gate() { return gate_; }

    // The lesson of the forms as they stand.
    Lesson CurrentLesson();
    // That lesson written to the file; the message when it was not.
    std::optional<std::string> SaveLesson(const std::string& path);
    // The lesson of the file, checked whole, put into the forms. A lesson refused changes
    // nothing, and its message is returned.
    std::optional<std::string> OpenLesson(const std::string& path);
    // The same for a lesson's file of that name that is written or read elsewhere: its text
    // put into text, or the bytes that it holds.
    std::optional<std::string> SaveLessonText(const std::string& name, std::string& text);
    std::optional<std::string> OpenLessonText(const std::string& name, std::string_view bytes);
    // The calibration's factor, the segment entry's fields, values and colour index, the plot
    // window's fields and its drawing, drawn anew. Not an activation, and no pass.
    void PutLesson(Lesson lesson);

  private:
    // A lesson saved and named after its file; else the message.
    std::optional<std::string> Saved(std::optional<std::string> failure, const std::string& path);
    // A lesson opened, put into the forms and named after its file; else the message.
    std::optional<std::string> Opened(std::variant<Lesson, std::string> opened,
                                      const std::string& path);
    std::unique_ptr<FormSite>& Slot(FormId form) { return sites_[static_cast<std::size_t>(form)]; }
    const std::unique_ptr<FormSite>& Slot(FormId form) const {
        return sites_[static_cast<std::size_t>(form)];
    }
    FormSite& Ensure(FormId form);
    Runtime& Open(FormId form, const FormLayout& layout, const TitleDocument* document = nullptr);
    void Activate(FormId form);

    ProgramAdapter& adapter_;
    HandlerGate gate_;
    ActivationTracker tracker_;
    std::array<std::unique_ptr<FormSite>, 4> sites_;
    std::array<bool, 4> awaiting_screen_{};  // an activation waits for the window to be shown
    // The forms' logic, declared after the windows so that it goes first.
    std::unique_ptr<TitleCard> title_card_;
    std::unique_ptr<CalibrationWindow> calibration_;
    std::unique_ptr<SegmentEntryWindow> entry_;
    std::unique_ptr<PlotWindow> plot_;
    std::unique_ptr<MessagesAnsweredRuntime> plot_redraw_;  // what a lesson is drawn through
};

}  // namespace catena
