// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plot_window.h"

#include <utility>

#include "plot/plot_axes.h"
#include "plot/plot_layout.h"

#include "shell/values.h"

namespace catena {

PlotWindow::PlotWindow(Runtime& runtime, const double& Incr, const SegmentRecord& segments,
                       std::int16_t& Miocolor)
    : runtime_(runtime), Incr_(Incr), segments_(segments), Miocolor_(Miocolor) {}

FormEvents PlotWindow::Events() {
    return FormEvents{
        .activate = [this] { Form_Activate(); },
        .clicks =
            {
                {form4::Command1, [this] { Command1_Click(); }},
                {form4::Command2, [this] { Command2_Click(); }},
                {form4::Command3, [this] { Command3_Click(); }},
                {form4::Command4, [this] { Command4_Click(); }},
                {form4::Command5, [this] { Command5_Click(); }},
                {form4::Command6, [this] { Command6_Click(); }},
            },
        .changes = {},
    };
}

void PlotWindow::Form_Activate() {
    if (redraw_at_activation_) {
        redraw_at_activation_ = false;
        Redraw();
        return;
    }
    const PassOrigin origin = DrawPlotAxes(runtime_, Incr_);
    P1 = origin.P1;
    CX = origin.CX;
    CY = origin.CY;
    drawing_.AddActivation(Incr_);
    StartPass();
}

void PlotWindow::Command1_Click() {
    runtime_.Show(FormId::Form3);
}

void PlotWindow::Command2_Click() {
    runtime_.Cls();
    last_pass_.step_count = 0;
    drawing_.Clear();
    summaries_.clear();
    for (PassObserver* observer : observers_) {
        observer->DrawingCleared();
    }
    Form_Activate();
}

void PlotWindow::Command3_Click() {
    runtime_.End();
}

void PlotWindow::Command4_Click() {
    StartPass();
}

void PlotWindow::Command5_Click() {
    StartPass();
}

void PlotWindow::Command6_Click() {
    StartPass();
}

void PlotWindow::StartPass() {
    // A segment value rejected on the entry window leaves nothing to draw with: the user is sent
    // back to correct it, and the colour of the next pass stays as it was.
    if (segments_.HasEmptyText()) {
        runtime_.MsgBox("Dati dei segmenti incompleti: premere RIPRENDI i dati");
        return;
    }
    // The mode that the pass will find at each step that reaches the construction lines.
    const LineMode mode = CurrentLineMode();
    for (PassObserver* observer : observers_) {
        observer->PassStarted();
    }
    PassInputs inputs{.segments = segments_,
                      .fields = {},
                      .line_mode = mode,
                      .Incr = Incr_,
                      .Miocolor = Miocolor_};
    CALCOLA(runtime_, *this, PassOrigin{.P1 = P1, .CX = CX, .CY = CY}, segments_, Miocolor_,
            last_pass_);
    inputs.fields = last_pass_.fields;
    drawing_.AddPass(inputs);
    summaries_.push_back(SummarizePass(inputs, last_pass_));
    for (PassObserver* observer : observers_) {
        observer->PassEnded();
    }
}

void PlotWindow::AdoptDrawing(DrawingModel drawing) {
    drawing_ = std::move(drawing);
    redraw_at_activation_ = false;
    Redraw();
}

void PlotWindow::AdoptDrawingAtActivation(DrawingModel drawing) {
    drawing_ = std::move(drawing);
    redraw_at_activation_ = true;
}

void PlotWindow::Redraw() {
    redraw_runtime_->Cls();
    last_pass_.step_count = 0;
    summaries_.clear();
    for (PassObserver* observer : observers_) {
        observer->DrawingCleared();
    }
    // Never stopped: every pass is drawn.
    const std::optional<PassOrigin> origin =
        ReplayDrawing(drawing_.Entries(), *redraw_runtime_,
                      [this](const PassInputs& inputs, const PassRecord& pass, std::size_t) {
                          for (PassObserver* observer : observers_) {
                              observer->PassStarted();
                          }
                          last_pass_ = pass;
                          summaries_.push_back(SummarizePass(inputs, last_pass_));
                          for (PassObserver* observer : observers_) {
                              observer->PassEnded();
                          }
                          return true;
                      });
    // The passes after it draw on the scale of the drawing's last activation.
    P1 = origin->P1;
    CX = origin->CX;
    CY = origin->CY;
}

void PlotWindow::AddObserver(PassObserver& observer) {
    observers_.push_back(&observer);
}

void PlotWindow::RemoveObserver(PassObserver& observer) {
    std::erase(observers_, &observer);
}

double PlotWindow::ReadField(FieldReading& reading, const char* control, const char* message) {
    // A text changes only when it is edited or set, and while it has not, its reading holds.
    // No text of the form changed since the last check: nothing to look up.
    const std::uint64_t latest = runtime_.LatestTextRevision();
    if (reading.checked_at == latest) {
        return reading.value;
    }
    reading.checked_at = latest;
    const std::uint64_t revision = runtime_.TextRevision(control);
    if (reading.revision == revision) {
        return reading.value;
    }
    reading.revision = revision;
    std::optional<double> value = ReadNumber(runtime_.Text(control));
    if (!value) {
        runtime_.MsgBox(message);
        // The reset changes the revision, so the next reading reads "0" afresh.
        runtime_.SetText(control, IntToText(0));
        value = TextToDouble(runtime_.Text(control));
    }
    reading.value = *value;
    return reading.value;
}

void PlotWindow::LeggiText1() {
    fields.INT1 = ReadField(readings_[0], form4::Text1, "Incremento OA non è un numero");
}

void PlotWindow::LeggiText2() {
    fields.INT2 = ReadField(readings_[1], form4::Text2, "Incremento AB non è un numero");
}

void PlotWindow::LeggiText5() {
    fields.INT3 = ReadField(readings_[2], form4::Text5, "Incremento BC non è un numero");
}

void PlotWindow::LeggiText3() {
    fields.PBX = ReadField(readings_[3], form4::Text3, "L'Asse X non è un numero");
}

void PlotWindow::LeggiText4() {
    fields.PBY = ReadField(readings_[4], form4::Text4, "L'Asse Y non è un numero");
}

void PlotWindow::LeggiText6() {
    fields.PCX = ReadField(readings_[5], form4::Text6, "L'Asse X non è un numero");
}

void PlotWindow::LeggiText7() {
    fields.PCY = ReadField(readings_[6], form4::Text7, "L'Asse Y non è un numero");
}

PassFields PlotWindow::ReadFields() {
    // Every step reads the seven fields, and no text of the form changed since all seven were
    // last checked: each reader would find its reading unchanged, so the fields hold as they are.
    // One question to the runtime a step instead of seven.
    const std::uint64_t latest = runtime_.LatestTextRevision();
    if (fields_checked_at_ == latest) {
        return fields;
    }
    LeggiText1();
    LeggiText2();
    LeggiText5();
    LeggiText3();
    LeggiText4();
    LeggiText6();
    LeggiText7();
    // A reader that reset its text changed the latest revision after the readers before it
    // checked: those check again at the next step, as they would have.
    if (runtime_.LatestTextRevision() == latest) {
        fields_checked_at_ = latest;
    } else {
        fields_checked_at_.reset();
    }
    return fields;
}

LineMode PlotWindow::CurrentLineMode() {
    // The button whose click is being handled asks for its lines.
    if (runtime_.ButtonValue(form4::Command4)) {
        return LineMode::FirstLevel;
    }
    if (runtime_.ButtonValue(form4::Command6)) {
        return LineMode::SecondLevel;
    }
    return LineMode::None;
}

}  // namespace catena
