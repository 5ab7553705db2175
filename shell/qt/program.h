// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running program: the four forms, each created the first time it is needed and kept until
// the end, the state that they share, the order in which their handlers run, and when each is
// activated.
#pragma once

#include <QCoreApplication>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calibration/calibration_window.h"
#include "entry/segment_entry_window.h"
#include "plot/lesson.h"
#include "plot/plot_window.h"
#include "shell/messages_answered_runtime.h"
#include "shell/qt/activation_tracker.h"
#include "shell/qt/drawing_description.h"
#include "shell/qt/focus_watcher.h"
#include "shell/qt/form_host.h"
#include "shell/qt/handler_gate.h"
#include "shell/qt/plot_extras.h"
#include "shell/qt/qt_runtime.h"
#include "shell/qt/save_animation.h"
#include "shell/qt/step_explorer_view.h"
#include "shell/title_card.h"

namespace catena {

class Program final : public Navigator {
  public:
    // quit ends the event loop once every window has closed.
    explicit Program(std::function<void()> quit = [] { QCoreApplication::exit(0); });
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up: the title card alone.
    void Start();
    // Start-up with a lesson: the plot window alone, whose activation draws the lesson. A lesson
    // that cannot be opened is reported, and the program starts on the title card.
    void StartWithLesson(const std::string& path);

    // The lesson of the forms as they stand, written to the file; the message when it was not.
    std::optional<std::string> SaveLesson(const std::string& path);
    // The lesson of the file, checked whole, put into the forms: the calibration's factor, the
    // segment entry's fields, values and colour index, the plot window's fields and its drawing,
    // drawn anew. Not an activation, and no pass. A lesson refused changes nothing, and its
    // message is returned.
    std::optional<std::string> OpenLesson(const std::string& path);
    // The same, asked with a file dialog over the plot window, a failure said in a message box.
    void SaveLessonAsked();
    void OpenLessonAsked();

    // Creates the form on first use, shows it and activates it once it is on screen.
    void Show(FormId form) override;
    // Closes every window at once; no handler runs any more.
    void End() override;

    // A form's window and logic, created without being shown when not there yet: the plot
    // window reads the calibration's Incr and the entry's segments whether or not they were
    // ever shown.
    FormWindow& Window(FormId form);
    TitleCard& Form1();
    CalibrationWindow& Form2();
    SegmentEntryWindow& Form3();
    PlotWindow& Form4();
    // The plot window's context menu and shortcuts, made with the plot window.
    PlotExtras& Form4Extras();
    // The explorer of the plot window's last pass.
    StepExplorerView& Form4Explorer();
    bool Exists(FormId form) const { return Slot(form) != nullptr; }

  private:
    std::unique_ptr<FormHost>& Slot(FormId form) { return hosts_[static_cast<std::size_t>(form)]; }
    const std::unique_ptr<FormHost>& Slot(FormId form) const {
        return hosts_[static_cast<std::size_t>(form)];
    }
    FormHost& Ensure(FormId form);
    QtRuntime& Open(FormId form, const FormLayout& layout, const TitleDocument* document = nullptr);
    void Activate(FormId form);
    std::optional<FormId> FormOf(const QWindow* window) const;
    void PutLesson(Lesson lesson);

    std::function<void()> quit_;
    QObject queued_;  // what the gate hands to the event loop goes with the program
    HandlerGate gate_;
    ActivationTracker tracker_;
    std::array<std::unique_ptr<FormHost>, 4> hosts_;
    std::array<bool, 4> awaiting_screen_{};  // an activation waits for the window to be shown
    // The forms' logic, declared after the windows so that it goes first.
    std::unique_ptr<TitleCard> title_card_;
    std::unique_ptr<CalibrationWindow> calibration_;
    std::unique_ptr<SegmentEntryWindow> entry_;
    std::unique_ptr<PlotWindow> plot_;
    std::unique_ptr<PlotExtras> plot_extras_;               // goes before the plot window it serves
    std::unique_ptr<StepExplorerView> plot_explorer_;       // goes before the plot window
    std::unique_ptr<DrawingDescriber> plot_describer_;      // goes before the plot window
    std::unique_ptr<AnimationSaving> plot_animation_;       // goes before the plot window
    std::unique_ptr<MessagesAnsweredRuntime> plot_redraw_;  // what a lesson is drawn through
    FocusWatcher focus_watcher_;
};

}  // namespace catena
