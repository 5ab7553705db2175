// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/program.h"

#include <QFileInfo>

#include <QTimer>
#include <QWindow>
#include <utility>

#include "calibration/calibration_layout.h"
#include "entry/segment_entry_layout.h"
#include "plot/lesson_file.h"
#include "plot/plot_layout.h"
#include "shell/qt/lesson_dialogs.h"
#include "shell/title_card_layout.h"

namespace catena {
namespace {

// A lesson's name, as a title: its file's name without the extension.
QString LessonName(const std::string& path) {
    // Only the last suffix goes: for "/home/corso/arco.v2.txt" the title is "arco.v2".
    return QFileInfo(QString::fromStdString(path)).completeBaseName();
}

// FormOf searches these. A form's value also serves as its index into hosts_ and awaiting_screen_,
// both four long, so a further form needs all three to grow.
constexpr std::array kForms{FormId::Form1, FormId::Form2, FormId::Form3, FormId::Form4};

// A window manager that never reports the window as shown must not hold its activation back
// for ever.
constexpr int kLongestWaitForScreenMilliseconds = 1000;

}  // namespace

Program::Program(std::function<void()> quit)
    : quit_(std::move(quit)),
      gate_([this](HandlerGate::Handler handler) {
          // A zero timer runs the handler from the event loop, after the code that posted it has
          // returned. With queued_ as its context, a handler still pending when the program is
          // destroyed is dropped instead of running on dead forms.
          QTimer::singleShot(0, &queued_, std::move(handler));
      }),
      tracker_([this](FormId form) { Activate(form); }),
      focus_watcher_(tracker_, [this](const QWindow* window) { return FormOf(window); }) {}

// Members go in reverse order of declaration: the focus watcher first, as it calls into the
// tracker and FormOf, then the plot window's helpers, the forms' logic and last the hosts with
// their windows.
Program::~Program() = default;

void Program::Start() {
    Show(FormId::Form1);
}

void Program::StartWithLesson(const std::string& path) {
    // A refusal comes back before any form is made, so the message has no parent window. On
    // success PutLesson has already shown the plot window.
    if (const auto refused = OpenLesson(path)) {
        ShowLessonMessage(nullptr, *refused);
        Start();
    }
}

std::optional<std::string> Program::SaveLesson(const std::string& path) {
    Lesson lesson{.Incr = Form2().Incr,
                  .segment_texts = {},
                  .segments = Form3().segments,
                  .Miocolor = Form3().Miocolor,
                  .plot_texts = {},
                  .drawing = Form4().Drawing()};
    // Slot only looks up and would give null for a form not yet made; the Form2, Form3 and Form4
    // calls above have created the hosts read here.
    QtRuntime& entry = Slot(FormId::Form3)->Runtime();
    // Texts are stored by their position in kSegmentFields, and PutLesson puts them back by the
    // same position.
    for (std::size_t i = 0; i < kSegmentFields.size(); ++i) {
        lesson.segment_texts[i] = entry.Text(kSegmentFields[i]);
    }
    QtRuntime& plot = Slot(FormId::Form4)->Runtime();
    for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
        lesson.plot_texts[i] = plot.Text(kPlotFields[i]);
    }
    auto failure = SaveLessonFile(lesson, path);
    if (!failure) {
        // The title follows the file only once it is written; after a failure the former title
        // stays.
        Form4Extras().SetPrintedTitle(LessonName(path));
    }
    return failure;
}

std::optional<std::string> Program::OpenLesson(const std::string& path) {
    auto opened = OpenLessonFile(path);
    if (auto* refused = std::get_if<std::string>(&opened)) {
        // Returning before PutLesson is what keeps a refused lesson from touching the forms.
        return std::move(*refused);
    }
    PutLesson(std::move(std::get<Lesson>(opened)));
    Form4Extras().SetPrintedTitle(LessonName(path));
    return std::nullopt;
}

void Program::SaveLessonAsked() {
    FormWindow& window = Window(FormId::Form4);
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

void Program::PutLesson(Lesson lesson) {
    // The calibration and the entry are filled before Form4() below, because a plot window created
    // there is constructed from their Incr, segments and Miocolor.
    Form2().Incr = lesson.Incr;
    SegmentEntryWindow& entry = Form3();
    QtRuntime& entry_runtime = Slot(FormId::Form3)->Runtime();
    for (std::size_t i = 0; i < kSegmentFields.size(); ++i) {
        entry_runtime.SetText(kSegmentFields[i], lesson.segment_texts[i]);
        // Clears whatever background an earlier entry left on the field.
        entry_runtime.SetBackColor(kSegmentFields[i], kWhite);
    }
    entry.segments = lesson.segments;
    entry.Miocolor = lesson.Miocolor;
    entry.Contr = 1;  // its fields hold the lesson's texts, not the defaults

    PlotWindow& plot = Form4();
    QtRuntime& plot_runtime = Slot(FormId::Form4)->Runtime();
    for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
        plot_runtime.SetText(kPlotFields[i], lesson.plot_texts[i]);
    }
    // The scale comes from the window's size on screen: a window not yet there draws the lesson
    // when its activation comes.
    const bool on_screen = Window(FormId::Form4).isVisible() &&
                           !awaiting_screen_[static_cast<std::size_t>(FormId::Form4)];
    // Being visible is not enough: while Activate still holds an activation back, the drawing is
    // left for that activation to draw.
    if (on_screen) {
        plot.AdoptDrawing(std::move(lesson.drawing));
    } else {
        // Handed over before Show, so that the activation which Show leads to finds the drawing in
        // place.
        plot.AdoptDrawingAtActivation(std::move(lesson.drawing));
        Show(FormId::Form4);
    }
}

void Program::Show(FormId form) {
    // Once End has run, a late request neither creates nor shows a form.
    if (gate_.Stopped()) {
        return;
    }
    // Shown before the tracker is told, since Activate looks at the window's native handle, which
    // may not exist until the widget is first shown.
    Ensure(form).Window().ShowAsDesigned();
    tracker_.Shown(form);
}

void Program::End() {
    // Stopped first, so that closing the windows sets no handler going. The hosts are closed but
    // kept, because End can be called through the runtime of one of these very forms.
    gate_.Stop();
    for (const auto& host : hosts_) {
        if (host) {
            host->Window().close();
        }
    }
    quit_();
}

FormWindow& Program::Window(FormId form) {
    return Ensure(form).Window();
}

TitleCard& Program::Form1() {
    Ensure(FormId::Form1);
    return *title_card_;
}

CalibrationWindow& Program::Form2() {
    Ensure(FormId::Form2);
    return *calibration_;
}

SegmentEntryWindow& Program::Form3() {
    Ensure(FormId::Form3);
    return *entry_;
}

PlotWindow& Program::Form4() {
    Ensure(FormId::Form4);
    return *plot_;
}

PlotExtras& Program::Form4Extras() {
    Ensure(FormId::Form4);
    return *plot_extras_;
}

StepExplorerView& Program::Form4Explorer() {
    Ensure(FormId::Form4);
    return *plot_explorer_;
}

// Each case opens the host first, because the logic is constructed on its runtime, and then wires
// the logic's events to it. The plot window's case calls back into Ensure for Form2 and Form3;
// those cases need no other form, so the recursion ends there.
FormHost& Program::Ensure(FormId form) {
    if (Slot(form)) {
        return *Slot(form);
    }
    switch (form) {
        case FormId::Form1:
            title_card_ = std::make_unique<TitleCard>(Open(form, kForm1Layout, &kTitleDocument));
            Slot(form)->Wire(title_card_->Events());
            break;
        case FormId::Form2:
            calibration_ = std::make_unique<CalibrationWindow>(Open(form, kForm2Layout));
            Slot(form)->Wire(calibration_->Events());
            break;
        case FormId::Form3:
            entry_ = std::make_unique<SegmentEntryWindow>(Open(form, kForm3Layout));
            Slot(form)->Wire(entry_->Events());
            break;
        case FormId::Form4: {
            // Form2.Incr, Form3's segments and Form3.Miocolor.
            CalibrationWindow& calibration = Form2();
            SegmentEntryWindow& entry = Form3();
            plot_ = std::make_unique<PlotWindow>(Open(form, kForm4Layout), calibration.Incr,
                                                 entry.segments, entry.Miocolor);
            Slot(form)->Wire(plot_->Events());
            // The helpers take references to the window and to *plot_, so they are made after
            // both.
            plot_extras_ = std::make_unique<PlotExtras>(Slot(form)->Window(), *plot_);
            plot_explorer_ = std::make_unique<StepExplorerView>(Slot(form)->Window(), *plot_);
            plot_extras_->AddAction(plot_explorer_->Action());
            plot_describer_ =
                std::make_unique<DrawingDescriber>(Slot(form)->Window().Surface(), *plot_);
            plot_animation_ = std::make_unique<AnimationSaving>(Slot(form)->Window(), *plot_);
            plot_extras_->AddAction(plot_animation_->Action());
            plot_extras_->AddAction(kSaveLesson, [this] { SaveLessonAsked(); });
            plot_extras_->AddAction(kOpenLesson, [this] { OpenLessonAsked(); });
            plot_redraw_ = std::make_unique<MessagesAnsweredRuntime>(Slot(form)->Runtime());
            plot_->SetRedrawRuntime(*plot_redraw_);
            break;
        }
    }
    return *Slot(form);
}

QtRuntime& Program::Open(FormId form, const FormLayout& layout, const TitleDocument* document) {
    // For Ensure alone, on an empty slot: filling it again would destroy the host whose runtime
    // the form's logic uses.
    Slot(form) = std::make_unique<FormHost>(layout, document, *this, gate_);
    return Slot(form)->Runtime();
}

void Program::Activate(FormId form) {
    FormHost& host = *Slot(form);
    bool& awaiting = awaiting_screen_[static_cast<std::size_t>(form)];
    // The form must already have its host. Requests that come during a wait merge into the one
    // activation already due.
    if (!host.ActivateHandler() || awaiting) {
        return;
    }
    // The activation sets the scale from the client area, so it waits until the window is on
    // screen at the size that the window manager gave it.
    const QWindow* handle = host.Window().windowHandle();
    if (handle && handle->isExposed()) {
        gate_.Post(host.ActivateHandler());
        return;
    }
    awaiting = true;
    // The exposure and the timer both call this, and whichever comes first clears the flag and
    // posts. If the window is exposed after 80 ms, the activation is posted then, and the timer at
    // 1000 ms finds the flag cleared. The captured reference names the element of
    // awaiting_screen_, so it outlives this call.
    const auto post = [this, form, &awaiting] {
        if (awaiting) {
            awaiting = false;
            gate_.Post(Slot(form)->ActivateHandler());
        }
    };
    QObject::connect(&host.Window(), &FormWindow::Exposed, &host.Window(), post,
                     Qt::SingleShotConnection);
    // The window is the context here and in the connection above, so neither fires after it is
    // destroyed.
    QTimer::singleShot(kLongestWaitForScreenMilliseconds, &host.Window(), post);
}

std::optional<FormId> Program::FormOf(const QWindow* window) const {
    for (FormId form : kForms) {
        const auto& host = Slot(form);
        // A window without a native handle yet returns null, so without the test of window a null
        // argument would match that form. Windows that belong to no form, such as a message box,
        // give nullopt.
        if (host && window && host->Window().windowHandle() == window) {
            return form;
        }
    }
    return std::nullopt;
}

}  // namespace catena
