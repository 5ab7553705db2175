// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program/running_program.h"

#include <filesystem>
#include <utility>
#include <variant>

#include "calibration/calibration_layout.h"
#include "entry/segment_entry_layout.h"
#include "plot/lesson_file.h"
#include "plot/plot_layout.h"
#include "shell/title_card_layout.h"

namespace catena {
namespace {

// A lesson's name, as a title: its file's name without the extension.
std::string LessonName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

RunningProgram::RunningProgram(ProgramAdapter& adapter)
    : adapter_(adapter),
      gate_([this](HandlerGate::Handler handler) { adapter_.Later(std::move(handler)); }),
      tracker_([this](FormId form) { Activate(form); }) {}

RunningProgram::~RunningProgram() = default;

void RunningProgram::Start() {
    Show(FormId::Form1);
}

std::optional<std::string> RunningProgram::StartWithLesson(const std::string& path) {
    return OpenLesson(path);
}

Lesson RunningProgram::CurrentLesson() {
    Lesson lesson{.Incr = Form2().Incr,
                  .segment_texts = {},
                  .segments = Form3().segments,
                  .Miocolor = Form3().Miocolor,
                  .plot_texts = {},
                  .drawing = Form4().Drawing()};
    Runtime& entry = Slot(FormId::Form3)->FormRuntime();
    for (std::size_t i = 0; i < kSegmentFields.size(); ++i) {
        lesson.segment_texts[i] = entry.Text(kSegmentFields[i]);
    }
    Runtime& plot = Slot(FormId::Form4)->FormRuntime();
    for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
        lesson.plot_texts[i] = plot.Text(kPlotFields[i]);
    }
    return lesson;
}

std::optional<std::string> RunningProgram::SaveLesson(const std::string& path) {
    return Saved(SaveLessonFile(CurrentLesson(), path), path);
}

std::optional<std::string> RunningProgram::SaveLessonText(const std::string& name,
                                                          std::string& text) {
    return Saved(LessonFileText(CurrentLesson(), name, text), name);
}

std::optional<std::string> RunningProgram::Saved(std::optional<std::string> failure,
                                                 const std::string& path) {
    if (!failure) {
        adapter_.LessonNamed(LessonName(path));
    }
    return failure;
}

std::optional<std::string> RunningProgram::OpenLesson(const std::string& path) {
    return Opened(OpenLessonFile(path), path);
}

std::optional<std::string> RunningProgram::OpenLessonText(const std::string& name,
                                                          std::string_view bytes) {
    return Opened(LessonOfFile(name, bytes), name);
}

std::optional<std::string> RunningProgram::Opened(std::variant<Lesson, std::string> opened,
                                                  const std::string& path) {
    if (auto* refused = std::get_if<std::string>(&opened)) {
        return std::move(*refused);
    }
    PutLesson(std::move(std::get<Lesson>(opened)));
    adapter_.LessonNamed(LessonName(path));
    return std::nullopt;
}

void RunningProgram::PutLesson(Lesson lesson) {
    Form2().Incr = lesson.Incr;
    SegmentEntryWindow& entry = Form3();
    Runtime& entry_runtime = Slot(FormId::Form3)->FormRuntime();
    for (std::size_t i = 0; i < kSegmentFields.size(); ++i) {
        entry_runtime.SetText(kSegmentFields[i], lesson.segment_texts[i]);
        entry_runtime.SetBackColor(kSegmentFields[i], kWhite);
    }
    entry.segments = lesson.segments;
    entry.Miocolor = lesson.Miocolor;
    entry.Contr = 1;  // its fields hold the lesson's texts, not the defaults

    PlotWindow& plot = Form4();
    FormSite& plot_site = *Slot(FormId::Form4);
    for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
        plot_site.FormRuntime().SetText(kPlotFields[i], lesson.plot_texts[i]);
    }
    // The scale comes from the window's size on screen: a window not yet there draws the lesson
    // when its activation comes.
    const bool on_screen =
        plot_site.Visible() && !awaiting_screen_[static_cast<std::size_t>(FormId::Form4)];
    if (on_screen) {
        plot.AdoptDrawing(std::move(lesson.drawing));
    } else {
        plot.AdoptDrawingAtActivation(std::move(lesson.drawing));
        Show(FormId::Form4);
    }
}

void RunningProgram::Show(FormId form) {
    if (gate_.Stopped()) {
        return;
    }
    Ensure(form).ShowAsDesigned();
    tracker_.Shown(form);
}

void RunningProgram::End() {
    gate_.Stop();
    for (const auto& site : sites_) {
        if (site) {
            site->Close();
        }
    }
    adapter_.Quit();
}

TitleCard& RunningProgram::Form1() {
    Ensure(FormId::Form1);
    return *title_card_;
}

CalibrationWindow& RunningProgram::Form2() {
    Ensure(FormId::Form2);
    return *calibration_;
}

SegmentEntryWindow& RunningProgram::Form3() {
    Ensure(FormId::Form3);
    return *entry_;
}

PlotWindow& RunningProgram::Form4() {
    Ensure(FormId::Form4);
    return *plot_;
}

FormSite& RunningProgram::Ensure(FormId form) {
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
            adapter_.PlotWindowMade(*plot_, *Slot(form));
            plot_redraw_ = std::make_unique<MessagesAnsweredRuntime>(Slot(form)->FormRuntime());
            plot_->SetRedrawRuntime(*plot_redraw_);
            break;
        }
    }
    return *Slot(form);
}

Runtime& RunningProgram::Open(FormId form, const FormLayout& layout,
                              const TitleDocument* document) {
    Slot(form) = adapter_.Open(form, layout, document, *this, gate_);
    return Slot(form)->FormRuntime();
}

void RunningProgram::Activate(FormId form) {
    FormSite& site = *Slot(form);
    bool& awaiting = awaiting_screen_[static_cast<std::size_t>(form)];
    if (!site.ActivateHandler() || awaiting) {
        return;
    }
    // The activation sets the scale from the client area, so it waits until the window is on
    // screen at the size that it was given.
    awaiting = true;
    site.WhenOnScreen([this, form, &awaiting] {
        if (awaiting) {
            awaiting = false;
            gate_.Post(Slot(form)->ActivateHandler());
        }
    });
}

}  // namespace catena
