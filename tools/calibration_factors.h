// The aspect factors that the plot window can be given: those that the calibration window
// computes for a position of its scroll bar and lets the user go on with.
#pragma once

#include <vector>

namespace catena {

// In the order of the scroll bar's positions; worked out by the calibration window's own logic.
std::vector<double> AcceptedCalibrationFactors();

}  // namespace catena
