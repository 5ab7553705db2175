// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the explorer of the last pass shows over the drawing for one step: the chain O-A,
// (start of AB)-B and (start of BC)-C as it stands at that step, the construction lines A-B,
// B-C and L1-L2, the points marked and labelled, and a short caption. Only what the pass drew
// at that step is shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "construction/curve_step.h"
#include "construction/pass_record.h"
#include "plot/step_explorer.h"

namespace catena {

// The label of a point: "A", "B", "C", "L1", "L2", "T".
std::string_view PointName(StepPoint point);

struct FigureMark {
    StepPoint point;
    ModelPoint at;
};

// The chain's segments, the first-level lines A-B and B-C, the second-level line L1-L2.
enum class FigureStroke : std::uint8_t { Chain, FirstLevel, SecondLevel };

struct FigureSegment {
    FigureStroke stroke;
    ModelPoint from;
    ModelPoint to;
};

struct StepFigure {
    std::vector<FigureSegment> segments;  // in the order they are drawn, beneath the marks
    std::vector<FigureMark> marks;        // the points that the pass drew, in its order
    std::vector<std::string> caption;     // one or two lines
};

// A figure where its pass drew: the pass's origin places its model points on the drawing.
struct PlacedFigure {
    StepFigure figure;
    PassOrigin origin;
};

// The figure of the step at that index of the pass, 0 for the first; the caption numbers the
// steps from 1.
StepFigure FigureOfStep(const PassRecord& pass, int step);

// One label for the marks that lie on one another: "A = L1 = T" where A, L1 and T coincide, as
// at the first step. It goes beside the first of them.
struct FigureLabel {
    ModelPoint at;
    std::string text;
};

// How near, in logical pixels, two marks must lie to share a label.
inline constexpr double kSharedLabelReach = 6;

// The labels of the marks drawn at that scale, in the marks' order: marks within `reach`
// logical pixels of one already labelled join its label.
std::vector<FigureLabel> LabelsOfMarks(const std::vector<FigureMark>& marks, PixelsPerUnit scale,
                                       double reach = kSharedLabelReach);

}  // namespace catena
