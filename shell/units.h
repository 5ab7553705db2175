// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lengths that the designs and the forms' scales are given in, by the inch: every adapter
// turns them into its own pixels.
#pragma once

namespace catena {

// The layouts' sizes and positions.
inline constexpr double kTwipsPerInch = 1440;
// The forms' fonts.
inline constexpr double kPointsPerInch = 72;
// A user scale set in centimetres.
inline constexpr double kCentimetresPerInch = 2.54;

}  // namespace catena
