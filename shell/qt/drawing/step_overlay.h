// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer's figure of one step of the last pass, painted over the drawing and never into
// it. The screen, the exports and the trace tool all paint it through this overlay, so that
// each shows the same construction.
#pragma once

#include <QColor>
#include <vector>

#include "construction/pass_record.h"
#include "shell/qt/drawing/drawing_export.h"
#include "shell/user_scale.h"

namespace catena {

// Smooth edges blend into what lies beneath, and the halo lets the drawing show through; hard
// ones and an opaque halo keep to the figure's own colours, for a picture of few colours.
enum class OverlayEdges { Smooth, Hard };

// The overlay of the step at that index of the pass (below its step count), for a drawing in
// that user scale: its sizes are logical pixels, whatever the device.
DrawingOverlay StepOverlay(const PassRecord& pass, int step, const UserScale& scale,
                           OverlayEdges edges = OverlayEdges::Smooth);

// The figure's colours as they are when nothing shows through them: its lines, marks, labels
// and caption, and the halo behind the labels and the caption.
std::vector<QColor> StepOverlayOpaqueColours();

}  // namespace catena
