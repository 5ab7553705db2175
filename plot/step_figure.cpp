// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/step_figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/values.h"

namespace catena {
namespace {

// Turns one recorded step into segments, marks and an Italian caption, and merges the labels of
// marks that fall together on screen. FigureOfStep decides what to show from record.drawn, a count
// of points taken in StepPoint order, so this table, the marks and kNeeded must all keep that
// order. LabelsOfMarks runs apart from it, on marks already made, because it needs the scale of
// the drawing.
constexpr std::array<std::string_view, kStepPointCount> kPointNames{"A", "B", "C", "L1", "L2", "T"};

constexpr std::string_view kSeparator = "  ·  ";

// A value as the caption shows it: to that many decimals, with a decimal comma.
std::string Rounded(double value, int decimals) {
    // 1.236 to 2 decimals goes to 123.6, then 124, then 1.24; std::round takes halves away from
    // zero.
    const double scale = std::pow(10.0, decimals);
    // Adding 0 turns a rounded -0 into 0.
    return DoubleToText(std::round(value * scale) / scale + 0.0);
}

// A semicolon parts the coordinates because the comma is already their decimal mark.
std::string Coordinates(const ModelPoint& p) {
    return "(" + Rounded(p.x, 2) + "; " + Rounded(p.y, 2) + ")";
}

std::string Drawn(int drawn) {
    std::string names;
    for (int i = 0; i < drawn; ++i) {
        names += (i == 0 ? "" : ", ") + std::string(kPointNames[i]);
    }
    return names;
}

// Why the step did not draw all its points, and what it drew.
std::string Shortfall(const StepRecord& step) {
    const std::string drawn = step.drawn == 0
                                  ? "Qui la passata non ha disegnato nulla: "
                                  : "Qui la passata ha disegnato solo " + Drawn(step.drawn) + ": ";
    const StepPoints& points = step.points;
    // This cause is tested first and returns at once, so a point outside the field is not
    // mentioned beside it.
    if (points.increment_too_large) {
        return drawn + "l'incremento t" + IntToText(*points.increment_too_large) +
               " è troppo grande, e la passata si è interrotta con un messaggio";
    }
    std::string why;
    if (points.outside) {
        why = std::string(PointName(points.outside->point)) + " è fuori campo in " +
              (points.outside->axis == Axis::X ? "x" : "y");
    }
    if (step.message == StepMessage::EndedStep) {
        why += ", e il passo si è interrotto con un messaggio";
    }
    return drawn + why;
}

}  // namespace

std::string_view PointName(StepPoint point) {
    return kPointNames.at(static_cast<std::size_t>(point));
}

std::vector<FigureLabel> LabelsOfMarks(const std::vector<FigureMark>& marks, PixelsPerUnit scale,
                                       double reach) {
    std::vector<FigureLabel> labels;
    // Grows in step with labels, so a position found here is also the index of the label to
    // extend.
    std::vector<ModelPoint> firsts;  // where each label's first mark lies
    for (const FigureMark& mark : marks) {
        const auto near = [&](const ModelPoint& p) {
            // Distance is measured to a label's first mark, not to the last one that joined. With
            // a reach of 6, marks at 0, 5 and 10 pixels along a line give two labels: the second
            // joins the first, the third starts its own.
            return std::hypot((p.x - mark.at.x) * scale.x, (p.y - mark.at.y) * scale.y) <= reach;
        };
        const auto shared = std::find_if(firsts.begin(), firsts.end(), near);
        const std::string name(PointName(mark.point));
        if (shared == firsts.end()) {
            labels.push_back({mark.at, name});
            firsts.push_back(mark.at);
        } else {
            labels[static_cast<std::size_t>(shared - firsts.begin())].text += " = " + name;
        }
    }
    return labels;
}

StepFigure FigureOfStep(const PassRecord& pass, int step) {
    const StepRecord& record = pass.steps.at(static_cast<std::size_t>(step));
    const StepPoints& p = record.points;
    const int drawn = record.drawn;
    StepFigure figure;

    // A segment or line is shown when the pass drew the points that end it.
    const ModelPoint O{};
    const std::array<FigureSegment, 6> segments{{
        {FigureStroke::Chain, O, p.A},
        {FigureStroke::Chain, p.S2, p.B},
        {FigureStroke::Chain, p.S3, p.C},
        {FigureStroke::FirstLevel, p.A, p.B},
        {FigureStroke::FirstLevel, p.B, p.C},
        {FigureStroke::SecondLevel, p.L1, p.L2},
    }};
    // Matched to segments by index; each number is the place of the segment's last point in
    // drawing order. L1-L2 needs 5 because L2 is the fifth point. With 2 points drawn, O-A, S2-B
    // and A-B appear.
    constexpr std::array<int, 6> kNeeded{1, 2, 3, 2, 3, 5};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (drawn >= kNeeded[i]) {
            figure.segments.push_back(segments[i]);
        }
    }
    for (int i = 0; i < drawn; ++i) {
        const auto point = static_cast<StepPoint>(i);
        figure.marks.push_back({point, p.Point(point)});
    }

    std::string heading = "Passo " + IntToText(step + 1) + " di " + IntToText(pass.step_count) +
                          std::string(kSeparator) + "angolo " + DoubleToText(record.sweep_angle) +
                          "°" + std::string(kSeparator) + "t = " + Rounded(record.t, 4);
    // T comes last in the order, so only a full count means that the pass drew it.
    if (drawn == kStepPointCount) {
        heading += std::string(kSeparator) + "T = " + Coordinates(p.T);
    }
    figure.caption.push_back(heading);
    if (drawn < kStepPointCount) {
        figure.caption.push_back(Shortfall(record));
    }
    return figure;
}

}  // namespace catena
