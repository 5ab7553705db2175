// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/program.h"

#include <QTimer>
#include <QWindow>
#include <array>
#include <utility>

#include "shell/qt/extras/lesson_dialogs.h"

namespace catena {
namespace {

// Ties the running program to Qt: it opens a host window for each form, puts deferred work on the
// event loop and runs the lesson dialogs over the plot window. The constructor hands this object
// to running_ as its adapter, and the private overrides answer it. PlotWindowMade fills the plot
// pointers, so whatever uses them asks running_ for Form4 first.
constexpr std::array kForms{FormId::Form1, FormId::Form2, FormId::Form3, FormId::Form4};

}  // namespace

Program::Program(std::function<void()> quit)
    : quit_(std::move(quit)),
      running_(*this),
      focus_watcher_(running_, [this](const QWindow* window) { return FormOf(window); }) {}

Program::~Program() = default;

void Program::StartWithLesson(const std::string& path) {
    if (const auto refused = running_.StartWithLesson(path)) {
        ShowLessonMessage(nullptr, *refused);
        Start();
    }
}

void Program::SaveLessonAsked() {
    FormWindow& window = Window(FormId::Form4);
    // An empty answer ends the request here, with no message; only a failed save is reported.
    if (const auto path = AskLessonToSave(&window)) {
        if (const auto failure = SaveLesson(*path)) {
            ShowLessonMessage(&window, *failure);
        }
    }
}

void Program::OpenLessonAsked() {
    FormWindow& window = Window(FormId::Form4);
    if (const auto path = AskLessonToOpen(&window)) {
        if (const auto refused = OpenLesson(*path)) {
            ShowLessonMessage(&window, *refused);
        }
    }
}

PlotExtras& Program::Form4Extras() {
    // Called for its effect: a plot window not there yet is made now, and PlotWindowMade sets
    // plot_extras_ before it is dereferenced.
    running_.Form4();
    return *plot_extras_;
}

StepExplorerView& Program::Form4Explorer() {
    running_.Form4();
    return *plot_explorer_;
}

std::unique_ptr<FormSite> Program::Open(FormId, const FormLayout& layout,
                                        const TitleDocument* document, Navigator& navigator,
                                        HandlerGate& gate) {
    return std::make_unique<FormHost>(layout, document, navigator, gate);
}

void Program::Later(std::function<void()> function) {
    // Even with a delay of zero, the function runs on a later turn of the event loop, not inside
    // this call. Qt drops it if queued_, its context object, is destroyed first.
    QTimer::singleShot(0, &queued_, std::move(function));
}

void Program::PlotWindowMade(PlotWindow& plot, FormSite& site) {
    // The cast holds because Open makes nothing but FormHost.
    FormWindow& window = static_cast<FormHost&>(site).Window();
    plot_extras_ = std::make_unique<PlotExtras>(window, plot);
    plot_explorer_ = std::make_unique<StepExplorerView>(window, plot);
    plot_extras_->AddAction(plot_explorer_->Action());
    plot_describer_ = std::make_unique<DrawingDescriber>(window.Surface(), plot);
    plot_animation_ = std::make_unique<AnimationSaving>(window, plot);
    plot_extras_->AddAction(plot_animation_->Action());
    plot_extras_->AddAction(kSaveLesson, [this] { SaveLessonAsked(); });
    plot_extras_->AddAction(kOpenLesson, [this] { OpenLessonAsked(); });
}

void Program::LessonNamed(const std::string& name) {
    Form4Extras().SetPrintedTitle(QString::fromStdString(name));
}

std::optional<FormId> Program::FormOf(const QWindow* window) {
    for (FormId form : kForms) {
        // Exists comes before Window, which would otherwise create the form during a mere look-up.
        // A form without a native window yet has a null handle, so a null argument must not reach
        // the comparison.
        if (window && Exists(form) && Window(form).windowHandle() == window) {
            return form;
        }
    }
    return std::nullopt;
}

}  // namespace catena
