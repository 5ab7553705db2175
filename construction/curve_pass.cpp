// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/curve_pass.h"

#include <array>
#include <new>
#include <optional>
#include <type_traits>

#include "shell/values.h"

namespace catena {
namespace {

// How each point of a step is drawn, and what is shown when it is found outside.
struct PointDrawing {
    int width;                        // 0: the width set for the point before it
    std::optional<int> colour_above;  // 0 or 1 palette index above the pass's; empty: foreground
    const char* outside_x;            // messages when outside; none: the step ends silently
    const char* outside_y;
};

constexpr std::array<PointDrawing, kStepPointCount> kPointDrawings{{
    {1, 0, nullptr, nullptr},                                 // A
    {0, 0, nullptr, nullptr},                                 // B
    {0, 0, "fuori campo X3", "fuori campo Y3"},               // C
    {2, std::nullopt, "fuori campo LX1", "fuori campo LY1"},  // L1
    {2, std::nullopt, "fuori campo LX2", "fuori campo LY2"},  // L2
    {3, 1, "fuori campo TX1", "fuori campo TY1"},             // T
}};

constexpr std::array<const char*, 3> kIncrementTooLarge{
    "Incremento t1 troppo grande", "Incremento t2 troppo grande", "Incremento t3 troppo grande"};

// Everything one pass keeps from step to step.
class Sweep {
  public:
    Sweep(Runtime& runtime, PassHost& host, const PassOrigin& origin, std::int16_t& Miocolor,
          PassRecord& kept)
        : runtime_(runtime), host_(host), origin_(origin), Miocolor_(Miocolor), kept_(kept) {}

    void Start(const SegmentRecord& record) {
        Miocolor_ = static_cast<std::int16_t>(Miocolor_ + 1);
        chain_ = ChainFromRecord(record, origin_.P1);
        line_counter_ = 0;
        kept_.origin = origin_;
        kept_.step_count = 0;
    }

    // One step of the sweep; false when the pass must end after it.
    bool Step(double sweep_angle) {
        const double t = SweepFactor(origin_.P1, sweep_angle);
        const std::int16_t colour_index = Miocolor_;
        const PassFields fields = host_.ReadFields();
        if (kept_.step_count == 0) {
            kept_.fields = fields;
        }
        // Made in its place, with the step function's points written straight into it: a record
        // cleared, or assigned from one made aside, cost the pass more than its points did.
        static_assert(std::is_trivially_destructible_v<StepRecord>,
                      "a record made over the one before must need no destructor");
        StepRecord* step = &kept_.steps.at(static_cast<std::size_t>(kept_.step_count++));
        step = ::new (step) StepRecord{.sweep_angle = sweep_angle,
                                       .t = t,
                                       .points = CurveStep(sweep_angle, t, chain_, fields, origin_),
                                       .colour_index = colour_index};
        const bool go_on = Draw(*step);
        if (Miocolor_ == 14) {
            Miocolor_ = 1;
        }
        return go_on;
    }

  private:
    // Draws the points found inside, reports the first one outside when it calls for a message,
    // and draws the construction lines after a step whose points were all inside.
    bool Draw(StepRecord& step) {
        const StepPoints& points = step.points;
        if (points.increment_too_large) {
            runtime_.MsgBox(kIncrementTooLarge.at(*points.increment_too_large - 1));
            step.message = StepMessage::EndedPass;
            return false;
        }
        // The step's colours looked up once, not at every point.
        const std::array<Colour, 2> colours{QBColor(Miocolor_), QBColor(Miocolor_ + 1)};
        for (int i = 0; i < points.inside; ++i) {
            const PointDrawing& drawing = kPointDrawings[i];
            if (drawing.width != 0) {
                runtime_.SetDrawWidth(drawing.width);
            }
            std::optional<Colour> colour;
            if (drawing.colour_above) {
                colour = colours.at(static_cast<std::size_t>(*drawing.colour_above));
            }
            Plot(points.Point(static_cast<StepPoint>(i)), colour);
        }
        // Every point found inside is drawn: counted here, since counted at each point between
        // the runtime's calls it was a load and a store each time.
        step.drawn = points.inside;
        if (points.outside) {
            const PointDrawing& drawing = kPointDrawings[static_cast<int>(points.outside->point)];
            const char* message =
                points.outside->axis == Axis::X ? drawing.outside_x : drawing.outside_y;
            if (message) {
                runtime_.MsgBox(message);
                step.message = StepMessage::EndedStep;
            }
            return true;
        }
        step.lines = DrawConstructionLines(points);
        return true;
    }

    LineMode DrawConstructionLines(const StepPoints& p) {
        // Nothing else runs during the step, so the mode asked once holds for both kinds.
        const LineMode mode = host_.CurrentLineMode();
        if (mode == LineMode::FirstLevel && CountLine()) {
            runtime_.SetDrawWidth(1);
            DrawLine(p.A, p.B, QBColor(Miocolor_ + 1));
            DrawLine(p.B, p.C, QBColor(Miocolor_ + 1));
            return LineMode::FirstLevel;
        }
        if (mode == LineMode::SecondLevel && CountLine()) {
            runtime_.SetDrawWidth(1);
            DrawLine(p.L1, p.L2, QBColor(Miocolor_ + 2));
            return LineMode::SecondLevel;
        }
        return LineMode::None;
    }

    // Lines come at every sixth step that reaches them.
    bool CountLine() {
        if (line_counter_ == 5) {
            line_counter_ = 0;
            return true;
        }
        ++line_counter_;
        return false;
    }

    // A model point has y upwards from the origin O; the window's user scale has y downwards.
    float UserX(const ModelPoint& p) const { return static_cast<float>(origin_.CX + p.x); }
    float UserY(const ModelPoint& p) const { return static_cast<float>(origin_.CY - p.y); }

    void Plot(const ModelPoint& p, std::optional<Colour> colour) {
        runtime_.PSet(UserX(p), UserY(p), colour);
    }

    void DrawLine(const ModelPoint& from, const ModelPoint& to, Colour colour) {
        runtime_.Line(UserX(from), UserY(from), UserX(to), UserY(to), colour);
    }

    Runtime& runtime_;
    PassHost& host_;
    const PassOrigin& origin_;
    std::int16_t& Miocolor_;
    PassRecord& kept_;

    PassChain chain_;
    int line_counter_ = 0;
};

}  // namespace

void CALCOLA(Runtime& runtime, PassHost& host, const PassOrigin& origin,
             const SegmentRecord& record, std::int16_t& Miocolor, PassRecord& kept) {
    Sweep sweep(runtime, host, origin, Miocolor, kept);
    sweep.Start(record);
    // 0 to 90 by 0.5 degrees: 181 steps, the counter advanced in double precision.
    for (double sweep_angle = 0; sweep_angle <= 90; sweep_angle += 0.5) {
        if (!sweep.Step(sweep_angle)) {
            return;
        }
    }
}

}  // namespace catena
