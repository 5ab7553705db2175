// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/extras/figure_json.h"

#include <nlohmann/json.hpp>

#include "plot/step_figure.h"
#include "shell/step_figure_style.h"

namespace catena {
namespace {

using nlohmann::json;

const char* StrokeName(FigureStroke stroke) {
    switch (stroke) {
        case FigureStroke::Chain:
            return "chain";
        case FigureStroke::FirstLevel:
            return "first_level";
        case FigureStroke::SecondLevel:
            break;
    }
    return "second_level";
}

// Where the pass drew a model point: its user coordinates in single precision, as it passed them
// to the window, in logical pixels.
struct Placer {
    const PassOrigin& origin;
    const UserScale& scale;
    double X(const ModelPoint& p) const {
        return static_cast<float>(origin.CX + p.x) * scale.pixels_per_unit_x;
    }
    double Y(const ModelPoint& p) const {
        return static_cast<float>(origin.CY - p.y) * scale.pixels_per_unit_y;
    }
};

std::string Css(const FigureColour& c) {
    return "rgba(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
           "," + std::to_string(c.alpha / 255.0) + ")";
}

}  // namespace

std::string FigureJson(const PassRecord& pass, int step, const UserScale& scale) {
    const StepFigure figure = FigureOfStep(pass, step);
    const Placer at{pass.origin, scale};
    json segments = json::array();
    for (const FigureSegment& s : figure.segments) {
        segments.push_back({{"stroke", StrokeName(s.stroke)},
                            {"x1", at.X(s.from)},
                            {"y1", at.Y(s.from)},
                            {"x2", at.X(s.to)},
                            {"y2", at.Y(s.to)}});
    }
    json marks = json::array();
    for (const FigureMark& m : figure.marks) {
        marks.push_back({{"point", PointName(m.point)}, {"x", at.X(m.at)}, {"y", at.Y(m.at)}});
    }
    json labels = json::array();
    for (const FigureLabel& l :
         LabelsOfMarks(figure.marks, {scale.pixels_per_unit_x, scale.pixels_per_unit_y})) {
        labels.push_back({{"text", l.text}, {"x", at.X(l.at)}, {"y", at.Y(l.at)}});
    }
    const ModelPoint corner{-pass.origin.CX, -pass.origin.CY};
    const json document = {{"segments", segments},
                           {"marks", marks},
                           {"labels", labels},
                           {"caption", figure.caption},
                           {"corner", {{"x", at.X(corner)}, {"y", at.Y(corner)}}}};
    return document.dump();
}

std::string FigureLookJson() {
    const StepFigureColours& c = kStepFigureColours;
    const StepFigureSizes& s = kStepFigureSizes;
    const json look = {{"colours",
                        {{"chain", Css(c.chain)},
                         {"first_level", Css(c.first_level)},
                         {"second_level", Css(c.second_level)},
                         {"curve_point", Css(c.curve_point)},
                         {"chain_point", Css(c.chain_point)},
                         {"text", Css(c.text)},
                         {"halo", Css(c.halo)}}},
                       {"sizes",
                        {{"chain_width", s.chain_width},
                         {"line_width", s.line_width},
                         {"dash", s.dash},
                         {"gap", s.gap},
                         {"mark_radius", s.mark_radius},
                         {"curve_mark_radius", s.curve_mark_radius},
                         {"outline_width", s.outline_width},
                         {"text_pixels", s.text_pixels},
                         {"label_offset", s.label_offset},
                         {"halo_width", s.halo_width},
                         {"caption_padding", s.caption_padding},
                         {"caption_margin", s.caption_margin}}}};
    return look.dump();
}

}  // namespace catena
