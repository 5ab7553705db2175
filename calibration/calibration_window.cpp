// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calibration/calibration_window.h"

#include <cmath>

#include "calibration/calibration_layout.h"
#include "shell/values.h"

namespace catena {
namespace {

constexpr double kIncrAtActivation = 0.51;
constexpr double kIncrPerPosition = 0.02;
constexpr double kAcceptedAbove = 0.53;  // strict: 0.53 itself, position 1, is refused
constexpr float kUserWidth = 146367.359375f;
constexpr double kCentreShift = 20000;  // the centre stands this far right of the middle
constexpr double kRadius = 36367.36328125;
constexpr double kAngleStep = 0.1;  // degrees
constexpr double kLastAngle = 360;
constexpr int kCircleColour = 4;

}  // namespace

CalibrationWindow::CalibrationWindow(Runtime& runtime) : runtime_(runtime) {}

FormEvents CalibrationWindow::Events() {
    return FormEvents{
        .activate = [this] { Form_Activate(); },
        .clicks =
            {
                {form2::Command1, [this] { Command1_Click(); }},
                {form2::Command3, [this] { Command3_Click(); }},
            },
        .changes =
            {
                {form2::HScroll1, [this] { HScroll1_Change(); }},
            },
    };
}

void CalibrationWindow::Form_Activate() {
    // Every return to the window starts again from the refused factor, wherever the scroll
    // bar stands; nothing is cleared.
    P1 = kP1;
    Incr = kIncrAtActivation;
    ShowIncr();
    COORDINATE();
}

void CalibrationWindow::HScroll1_Change() {
    const double factor =
        runtime_.ScrollValue(form2::HScroll1) * kIncrPerPosition + kIncrAtActivation;
    // A flatter figure fits inside the earlier ones; a taller one would cross them.
    if (Incr > factor) {
        runtime_.Cls();
    }
    Incr = factor;
    ShowIncr();
    COORDINATE();
}

void CalibrationWindow::COORDINATE() {
    runtime_.SetScaleMode(ScaleMode::User);
    runtime_.SetDrawWidth(1);
    runtime_.SetScaleWidth(kUserWidth);
    // The sizes come back from the window in single precision; the products are doubles,
    // stored in single precision.
    runtime_.SetScaleHeight(static_cast<float>(Incr * runtime_.ScaleWidth()));
    CX = static_cast<float>(runtime_.ScaleWidth() / 2.0 + kCentreShift);
    CY = static_cast<float>(runtime_.ScaleHeight() / 2.0);
    runtime_.Line(CX, 0, CX, runtime_.ScaleHeight(), std::nullopt);
    runtime_.Line(0, CY, runtime_.ScaleWidth(), CY, std::nullopt);
    TRACCIA();
}

void CalibrationWindow::TRACCIA() {
    const Colour colour = QBColor(kCircleColour);
    // The angle accumulates its step rather than being recomputed from a count: it passes 360
    // just after the point at about 359.9 degrees, which makes 3600 points.
    for (double i = 0; i <= kLastAngle; i += kAngleStep) {
        XR = std::cos(P1 * i) * kRadius;
        YR = std::sin(P1 * i) * kRadius;
        // Each coordinate is summed in double precision and drawn in single precision.
        runtime_.PSet(static_cast<float>(CX + XR), static_cast<float>(CY + YR), colour);
    }
}

void CalibrationWindow::Command1_Click() {
    if (Incr > kAcceptedAbove) {
        runtime_.Show(FormId::Form3);
    } else {
        runtime_.MsgBox("Impostare la risoluzione SCHERMO");
    }
}

void CalibrationWindow::Command3_Click() {
    runtime_.End();
}

void CalibrationWindow::ShowIncr() {
    runtime_.SetText(form2::Text1, DoubleToText(Incr));
}

}  // namespace catena
