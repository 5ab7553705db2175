// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running program on the desktop: the toolkit-free program with a window of Qt for each
// form, the event loop's turns, the focus watched, the plot window's extras and the lesson
// dialogs.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/program/form_site.h"
#include "shell/program/running_program.h"
#include "shell/qt/adapter/focus_watcher.h"
#include "shell/qt/adapter/form_host.h"
#include "shell/qt/extras/drawing_description.h"
#include "shell/qt/extras/plot_extras.h"
#include "shell/qt/extras/save_animation.h"
#include "shell/qt/extras/step_explorer_view.h"

namespace catena {

class Program final : public Navigator, private ProgramAdapter {
  public:
    // quit ends the event loop once every window has closed.
    explicit Program(std::function<void()> quit = [] { QCoreApplication::exit(0); });
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up: the title card alone.
    void Start() { running_.Start(); }
    // Start-up with a lesson: the plot window alone, whose activation draws the lesson. A lesson
    // that cannot be opened is reported, and the program starts on the title card.
    void StartWithLesson(const std::string& path);

    // The lesson of the forms as they stand, written to the file; the message when it was not.
    std::optional<std::string> SaveLesson(const std::string& path) {
        return running_.SaveLesson(path);
    }
    // The lesson of the file, checked whole, put into the forms; a lesson refused changes
    // nothing, and its message is returned.
    std::optional<std::string> OpenLesson(const std::string& path) {
        return running_.OpenLesson(path);
    }
    // The same, asked with a file dialog over the plot window, a failure said in a message box.
    void SaveLessonAsked();
    void OpenLessonAsked();

    void Show(FormId form) override { running_.Show(form); }
    void End() override { running_.End(); }

    // A form's window and logic, created without being shown when not there yet.
    FormWindow& Window(FormId form) { return Host(form).Window(); }
    TitleCard& Form1() { return running_.Form1(); }
    CalibrationWindow& Form2() { return running_.Form2(); }
    SegmentEntryWindow& Form3() { return running_.Form3(); }
    PlotWindow& Form4() { return running_.Form4(); }
    // The plot window's context menu and shortcuts, made with the plot window.
    PlotExtras& Form4Extras();
    // The explorer of the plot window's last pass.
    StepExplorerView& Form4Explorer();
    bool Exists(FormId form) const { return running_.Exists(form); }

  private:
    // Every site is a FormHost: this adapter opens them.
    FormHost& Host(FormId form) { return static_cast<FormHost&>(running_.Site(form)); }
    std::optional<FormId> FormOf(const QWindow* window);

    std::unique_ptr<FormSite> Open(FormId form, const FormLayout& layout,
                                   const TitleDocument* document, Navigator& navigator,
                                   HandlerGate& gate) override;
    void Later(std::function<void()> function) override;
    void Quit() override { quit_(); }
    void PlotWindowMade(PlotWindow& plot, FormSite& site) override;
    void LessonNamed(const std::string& name) override;

    std::function<void()> quit_;
    QObject queued_;  // what the gate hands to the event loop goes with the program
    RunningProgram running_;
    // The plot window's extras, declared after the program so that they go before the plot
    // window that they serve.
    std::unique_ptr<PlotExtras> plot_extras_;
    std::unique_ptr<StepExplorerView> plot_explorer_;
    std::unique_ptr<DrawingDescriber> plot_describer_;
    std::unique_ptr<AnimationSaving> plot_animation_;
    FocusWatcher focus_watcher_;
};

}  // namespace catena
