#include "construction/curve_pass.h"

#include <cmath>
#include <optional>
#include <string>

#include "shell/values.h"

namespace catena {
namespace {

struct ModelPoint {
    double x = 0;
    double y = 0;
};

// Everything one pass keeps from step to step.
class Sweep {
  public:
    Sweep(Runtime& runtime, PassHost& host, const PassOrigin& origin, std::int16_t& Miocolor)
        : runtime_(runtime), host_(host), origin_(origin), Miocolor_(Miocolor) {}

    void Start(const SegmentRecord& record) {
        Miocolor_ = static_cast<std::int16_t>(Miocolor_ + 1);
        // The angles in radians are doubles: P1 is single, the angle a double.
        OA = record.OA.AsNumber();
        BETA1 = origin_.P1 * record.BOA.AsNumber();
        AB = record.AB.AsNumber();
        BETA2 = origin_.P1 * record.BAB.AsNumber();
        BC = record.BC.AsNumber();
        BETA3 = origin_.P1 * record.BBC.AsNumber();
        line_counter_ = 0;
    }

    // One step of the sweep; false when the pass must end after it.
    bool Step(double sweep_angle) {
        const bool go_on = Construct(sweep_angle);
        if (Miocolor_ == 14) {
            Miocolor_ = 1;
        }
        return go_on;
    }

  private:
    // The points of one step, up to the first one outside the field.
    bool Construct(double sweep_angle) {
        const double t = std::sin(origin_.P1 * sweep_angle);
        const PassFields f = host_.ReadFields();

        std::optional<double> SS1 = AngleFactor(f.INT1, sweep_angle, "Incremento t1 troppo grande");
        if (!SS1) {
            return false;
        }
        std::optional<double> SS2 = AngleFactor(f.INT2, sweep_angle, "Incremento t2 troppo grande");
        if (!SS2) {
            return false;
        }
        std::optional<double> SS3 = AngleFactor(f.INT3, sweep_angle, "Incremento t3 troppo grande");
        if (!SS3) {
            return false;
        }

        const ModelPoint A{t * OA * std::cos(*SS1 * BETA1), t * OA * std::sin(*SS1 * BETA1)};
        if (IsOutside(A)) {
            return true;
        }
        runtime_.SetDrawWidth(1);
        Plot(A, QBColor(Miocolor_));

        ModelPoint S2{f.PBX, f.PBY};
        if (f.PBX == 0 && f.PBY == 0) {
            S2 = {OA * std::cos(BETA1), OA * std::sin(BETA1)};
        }
        const ModelPoint B{t * AB * std::cos(*SS2 * BETA2) + S2.x,
                           t * AB * std::sin(*SS2 * BETA2) + S2.y};
        if (IsOutside(B)) {
            return true;
        }
        Plot(B, QBColor(Miocolor_));

        ModelPoint S3{S2.x + f.PCX, S2.y + f.PCY};
        if (f.PCX == 0 && f.PCY == 0) {
            S3 = {S2.x + AB * std::cos(BETA2), S2.y + AB * std::sin(BETA2)};
        }
        const ModelPoint C{t * BC * std::cos(*SS3 * BETA3) + S3.x,
                           t * BC * std::sin(*SS3 * BETA3) + S3.y};
        if (ReportOutside(C, "X3", "Y3")) {
            return true;
        }
        Plot(C, QBColor(Miocolor_));

        // de Casteljau's construction of the quadratic Bézier curve on A, B, C at t.
        const ModelPoint L1{A.x + t * (B.x - A.x), A.y + t * (B.y - A.y)};
        if (ReportOutside(L1, "LX1", "LY1")) {
            return true;
        }
        runtime_.SetDrawWidth(2);
        Plot(L1, std::nullopt);

        const ModelPoint L2{B.x + t * (C.x - B.x), B.y + t * (C.y - B.y)};
        if (ReportOutside(L2, "LX2", "LY2")) {
            return true;
        }
        runtime_.SetDrawWidth(2);
        Plot(L2, std::nullopt);

        const ModelPoint T{L1.x + t * (L2.x - L1.x), L1.y + t * (L2.y - L1.y)};
        if (ReportOutside(T, "TX1", "TY1")) {
            return true;
        }
        runtime_.SetDrawWidth(3);
        Plot(T, QBColor(Miocolor_ + 1));

        DrawConstructionLines(A, B, C, L1, L2);
        return true;
    }

    // The factor that multiplies a segment's angle: 1 without an increment, else the sine of the
    // increment times the sweep angle, rounded to a whole degree. Empty when the rounded angle
    // does not fit a 16-bit integer; the pass then reports it and ends.
    std::optional<double> AngleFactor(double increment, double sweep_angle, const char* message) {
        if (increment == 0) {
            return 1.0;
        }
        std::optional<std::int16_t> rounded = DoubleToInt16(increment * sweep_angle);
        if (!rounded) {
            runtime_.MsgBox(message);
            return std::nullopt;
        }
        A2 = *rounded;
        return std::sin(P1TimesInt16(origin_.P1, A2));
    }

    void DrawConstructionLines(const ModelPoint& A, const ModelPoint& B, const ModelPoint& C,
                               const ModelPoint& L1, const ModelPoint& L2) {
        if (host_.CurrentLineMode() == LineMode::FirstLevel && CountLine()) {
            runtime_.SetDrawWidth(1);
            DrawLine(A, B, QBColor(Miocolor_ + 1));
            DrawLine(B, C, QBColor(Miocolor_ + 1));
        }
        if (host_.CurrentLineMode() == LineMode::SecondLevel && CountLine()) {
            runtime_.SetDrawWidth(1);
            DrawLine(L1, L2, QBColor(Miocolor_ + 2));
        }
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

    // Both comparisons strict, so the border is inside; written so that a coordinate that is not
    // a finite number counts as outside too.
    bool IsOutsideX(double x) const { return !(std::fabs(x) <= origin_.CX); }
    bool IsOutsideY(double y) const { return !(std::fabs(y) <= origin_.CY); }
    bool IsOutside(const ModelPoint& p) const { return IsOutsideX(p.x) || IsOutsideY(p.y); }

    // Reports the first coordinate found outside, x before y.
    bool ReportOutside(const ModelPoint& p, const char* x_name, const char* y_name) {
        if (IsOutsideX(p.x)) {
            runtime_.MsgBox(std::string("fuori campo ") + x_name);
            return true;
        }
        if (IsOutsideY(p.y)) {
            runtime_.MsgBox(std::string("fuori campo ") + y_name);
            return true;
        }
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

    double OA = 0, AB = 0, BC = 0;
    double BETA1 = 0, BETA2 = 0, BETA3 = 0;
    std::int16_t A2 = 0;
    int line_counter_ = 0;
};

}  // namespace

void CALCOLA(Runtime& runtime, PassHost& host, const PassOrigin& origin,
             const SegmentRecord& record, std::int16_t& Miocolor) {
    Sweep sweep(runtime, host, origin, Miocolor);
    sweep.Start(record);
    // 0 to 90 by 0.5 degrees: 181 steps, the counter advanced in double precision.
    for (double sweep_angle = 0; sweep_angle <= 90; sweep_angle += 0.5) {
        if (!sweep.Step(sweep_angle)) {
            return;
        }
    }
}

}  // namespace catena
