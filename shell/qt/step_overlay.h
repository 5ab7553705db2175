// The explorer's figure of one step of the last pass, painted over the drawing and never into
// it. The screen, the exports and the trace tool all paint it through this overlay, so that
// each shows the same construction.
#pragma once

#include <QColor>

#include "construction/pass_record.h"
#include "shell/drawing_record.h"
#include "shell/qt/drawing_export.h"

namespace catena {

// The colours of the figure, beside the palette of the passes.
struct StepOverlayColours {
    QColor chain;         // O-A, (start of AB)-B, (start of BC)-C, and the marks' outlines
    QColor first_level;   // A-B, B-C, and the marks of L1 and L2
    QColor second_level;  // L1-L2
    QColor curve_point;   // the mark of T
    QColor chain_point;   // the marks of A, B and C
    QColor text;
    QColor halo;  // around the labels, and beneath the caption
};
extern const StepOverlayColours kStepOverlayColours;

// The overlay of the step at that index of the pass (below its step count), for a drawing in
// that user scale: its sizes are logical pixels, whatever the device.
DrawingOverlay StepOverlay(const PassRecord& pass, int step, const UserScale& scale);

}  // namespace catena
