// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form4, the plot window: its user scale and axes, its seven fields that every curve pass reads
// at each step, and its six buttons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "construction/curve_pass.h"
#include "construction/pass_record.h"
#include "construction/segment_record.h"
#include "plot/drawing_model.h"
#include "plot/pass_observer.h"
#include "plot/pass_summary.h"
#include "shell/form_events.h"
#include "shell/runtime.h"

namespace catena {

class PlotWindow : public PassHost {
  public:
    // Incr is Form2.Incr; segments and Miocolor are Form3's.
    PlotWindow(Runtime& runtime, const double& Incr, const SegmentRecord& segments,
               std::int16_t& Miocolor);

    // The handlers by control, for the runtime to dispatch.
    FormEvents Events();

    void Form_Activate();
    void Command1_Click();  // "RIPRENDI i dati"
    void Command2_Click();  // "Cancella gli ultimi dati"
    void Command3_Click();  // "ESCI"
    void Command4_Click();  // first-level lines
    void Command5_Click();  // "TRACCIA LE CURVE"
    void Command6_Click();  // second-level line

    void LeggiText1();
    void LeggiText2();
    void LeggiText5();
    void LeggiText3();
    void LeggiText4();
    void LeggiText6();
    void LeggiText7();

    PassFields ReadFields() override;
    LineMode CurrentLineMode() override;

    // The last pass since the drawing was last erased; no steps when none ran.
    const PassRecord& LastPass() const { return last_pass_; }
    // One for each pass since the drawing was last erased, in the order they ran.
    const std::vector<PassSummary>& Summaries() const { return summaries_; }
    // What the drawing is made of since it was last erased.
    const DrawingModel& Drawing() const { return drawing_; }
    void AddObserver(PassObserver& observer);
    void RemoveObserver(PassObserver& observer);

    // Takes the drawing as its own in place of the one it has, as an opened lesson does: erases
    // the surface and draws the drawing anew, whose last pass and summaries are then the
    // window's. No activation and no pass of its own; the observers see the drawing erased and
    // its passes end one by one.
    void AdoptDrawing(DrawingModel drawing);
    // The same, drawn by the next activation in place of its axes and pass: for a window not on
    // screen yet, whose scale is not known before it is.
    void AdoptDrawingAtActivation(DrawingModel drawing);
    // What an adopted drawing is drawn through: a runtime that answers the messages of its
    // passes at once. The window's own runtime unless set.
    void SetRedrawRuntime(Runtime& runtime) { redraw_runtime_ = &runtime; }

    float P1 = 0;
    float CX = 0;
    float CY = 0;
    PassFields fields;  // INT1, INT2, INT3, PBX, PBY, PCX, PCY

  private:
    // A field's value as last read, with the revision of the text it was read from and the
    // form's latest revision when that was last checked.
    struct FieldReading {
        std::optional<std::uint64_t> revision;
        std::optional<std::uint64_t> checked_at;
        double value = 0;
    };

    double ReadField(FieldReading& reading, const char* control, const char* message);
    void StartPass();
    void Redraw();

    Runtime& runtime_;
    const double& Incr_;
    const SegmentRecord& segments_;
    std::int16_t& Miocolor_;
    std::array<FieldReading, 7> readings_;  // in the order the pass reads the fields
    // The form's latest revision when all seven readings were last found to hold.
    std::optional<std::uint64_t> fields_checked_at_;
    PassRecord last_pass_;
    DrawingModel drawing_;
    std::vector<PassSummary> summaries_;
    std::vector<PassObserver*> observers_;
    Runtime* redraw_runtime_ = &runtime_;
    bool redraw_at_activation_ = false;
};

}  // namespace catena
