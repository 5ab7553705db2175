// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plot_axes.h"

#include <optional>

#include "shell/values.h"

namespace catena {

PassOrigin DrawPlotAxes(Runtime& runtime, double Incr) {
    runtime.SetScaleMode(ScaleMode::Centimetres);
    runtime.SetDrawWidth(2);
    runtime.SetScaleWidth(600);
    // The width comes back from the window in single precision; the product is a double and is
    // stored in single precision.
    runtime.SetScaleHeight(static_cast<float>(Incr * runtime.ScaleWidth()));
    // The vertical axis stands 10 units right of the centre.
    const PassOrigin origin{
        .P1 = kP1, .CX = runtime.ScaleWidth() / 2 + 10, .CY = runtime.ScaleHeight() / 2};
    runtime.Line(origin.CX, 0, origin.CX, runtime.ScaleHeight(), std::nullopt);
    runtime.Line(0, origin.CY, runtime.ScaleWidth(), origin.CY, std::nullopt);
    return origin;
}

}  // namespace catena
