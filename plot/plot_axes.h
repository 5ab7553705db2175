// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What each activation of the plot window draws: the user scale from the calibration's aspect
// factor, and the two axes through the origin O.
#pragma once

#include "construction/curve_step.h"
#include "shell/runtime.h"

namespace catena {

// Sets the scale and draws the axes; the origin and field that the passes after it use.
PassOrigin DrawPlotAxes(Runtime& runtime, double Incr);

}  // namespace catena
