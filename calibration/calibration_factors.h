// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The aspect factors that the plot window can be given: every factor that the calibration
// window can hold. Once the user has gone on past the calibration, a return to it resets the
// factor to its activation value and a move of the scroll bar sets another, and a switch to the
// plot window then reads whichever it holds, also one that "OK - continua" would refuse.
#pragma once

#include <vector>

namespace catena {

// The activation's factor, then the factors of the scroll bar's positions in their order;
// worked out by the calibration window's own logic.
std::vector<double> CalibrationFactors();

}  // namespace catena
