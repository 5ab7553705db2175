// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/svg_drawing.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "shell/file_output.h"
#include "shell/line_clip.h"
#include "shell/step_figure_style.h"

namespace catena {
namespace {

constexpr double kHundredths = 100;
constexpr std::size_t kPiece = 32 * 1024;  // handed to the sink once this much waits
constexpr const char* kTitle = "Catena";
// The caption's box is measured without the fonts of a toolkit: an average glyph of a sans-serif
// face, and its line spacing and ascent, in font sizes.
constexpr double kAverageAdvance = 0.55;
constexpr double kLineSpacing = 1.17;
constexpr double kAscent = 0.93;

long long Hundredths(double pixels) {
    return std::llround(pixels * kHundredths);
}

// Hundredths as the shortest decimal: 150 is "1.5", -5 is "-.05", 200 is "2".
std::string Decimal(long long hundredths) {
    std::string text = hundredths < 0 ? "-" : "";
    const unsigned long long magnitude = hundredths < 0
                                             ? 0ULL - static_cast<unsigned long long>(hundredths)
                                             : static_cast<unsigned long long>(hundredths);
    const unsigned long long whole = magnitude / 100;
    const unsigned long long part = magnitude % 100;
    if (whole != 0 || part == 0) {
        text += std::to_string(whole);
    }
    if (part != 0) {
        text += '.';
        text += static_cast<char>('0' + part / 10);
        if (part % 10 != 0) {
            text += static_cast<char>('0' + part % 10);
        }
    }
    return text;
}

std::string Pixels(double pixels) {
    return Decimal(Hundredths(pixels));
}

// #rgb where the colour allows it, else #rrggbb.
std::string Hex(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    char text[8];
    if (r % 17 == 0 && g % 17 == 0 && b % 17 == 0) {
        std::snprintf(text, sizeof text, "#%x%x%x", r / 17, g / 17, b / 17);
    } else {
        std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    }
    return text;
}

std::string Hex(const Colour& colour) {
    return Hex(colour.r, colour.g, colour.b);
}

// A paint attribute with its opacity when it has one.
std::string Paint(const char* attribute, const FigureColour& colour) {
    std::string text = std::string(attribute) + "=\"" + Hex(colour.r, colour.g, colour.b) + "\"";
    if (colour.alpha != 255) {
        text += std::string(" ") + attribute + "-opacity=\"" +
                Decimal(std::lround(colour.alpha * kHundredths / 255)) + "\"";
    }
    return text;
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Characters, not bytes, of UTF-8 text.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }
    return count;
}

}  // namespace

SvgDrawing::SvgDrawing(Sink sink, double width, double height, double basis_width,
                       double basis_height, const UserScale& final_scale, const SvgLook& look)
    : DrawingRuntime(basis_width, basis_height),
      sink_(std::move(sink)),
      width_(width),
      down_(final_scale.pixels_per_unit_x / final_scale.pixels_per_unit_y),
      look_(look) {
    if (!std::isfinite(down_) || down_ <= 0) {
        down_ = 1;
    }
    height_ = height * down_;
    const std::string w = Pixels(width_);
    const std::string h = Pixels(height_);
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "version=\"1.1\" width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<title>" + kTitle +
        "</title>\n<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + Hex(look_.background) +
        "\"/>\n<g fill=\"none\">\n");
}

double SvgDrawing::Pen() const {
    // The pen keeps its width against the window's size, as in the PDF.
    return DrawWidth() * std::sqrt(down_);
}

void SvgDrawing::PSet(float x, float y, std::optional<Colour> colour) {
    const double cx = X(x);
    const double cy = Y(y);
    const double pen = Pen();
    // Beyond the document nothing shows; not a number, nothing is drawn.
    if (!(cx + pen / 2 >= 0 && cx - pen / 2 <= width_ && cy + pen / 2 >= 0 &&
          cy - pen / 2 <= height_)) {
        return;
    }
    // A square of the pen's side: a stroke as long as it is wide, across it.
    const long long side = Hundredths(pen);
    Into({colour.value_or(look_.foreground), side});
    To('m', Hundredths(cx - pen / 2), Hundredths(cy));
    To('h', at_x_ + side, at_y_);
}

void SvgDrawing::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    Segment line{X(x1), Y(y1), X(x2), Y(y2)};
    const double pen = Pen();
    const double length = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
    if (!std::isfinite(length)) {
        return;
    }
    if (length == 0) {
        PSet(x1, y1, colour);
        return;
    }
    // Square ends: half the pen further at each end, the stroke's own ends flat.
    const double ux = (line.x2 - line.x1) / length * pen / 2;
    const double uy = (line.y2 - line.y1) / length * pen / 2;
    line = {line.x1 - ux, line.y1 - uy, line.x2 + ux, line.y2 + uy};
    const auto inside = ClipSegment(line, {-pen, -pen, width_ + pen, height_ + pen});
    if (!inside) {
        return;
    }
    Into({colour.value_or(look_.foreground), Hundredths(pen)});
    To('m', Hundredths(inside->x1), Hundredths(inside->y1));
    To('l', Hundredths(inside->x2), Hundredths(inside->y2));
}

void SvgDrawing::Into(const Run& run) {
    if (run_ == run) {
        return;
    }
    EndRun();
    run_ = run;
    Put("<path stroke=\"" + Hex(run.colour) + "\" stroke-width=\"" + Decimal(run.pen) + "\" d=\"");
    at_x_ = at_y_ = 0;
    after_number_ = false;
}

void SvgDrawing::EndRun() {
    if (run_) {
        Put("\"/>\n");
        run_.reset();
    }
}

void SvgDrawing::To(char command, long long x, long long y) {
    const long long dx = x - at_x_;
    const long long dy = y - at_y_;
    if (command == 'h' || command == 'l') {
        if (dy == 0) {
            command = 'h';
        } else if (dx == 0) {
            command = 'v';
        } else {
            command = 'l';
        }
    }
    buffer_ += command;
    after_number_ = false;
    if (command != 'v') {
        Number(dx);
    }
    if (command != 'h') {
        Number(dy);
    }
    at_x_ = x;
    at_y_ = y;
}

void SvgDrawing::Number(long long hundredths) {
    const std::string text = Decimal(hundredths);
    // A sign, or a second decimal point, starts a number by itself.
    const bool parts = text.front() == '-' || (text.front() == '.' && number_has_point_);
    if (after_number_ && !parts) {
        buffer_ += ' ';
    }
    buffer_ += text;
    after_number_ = true;
    number_has_point_ = text.find('.') != std::string::npos;
    if (buffer_.size() >= kPiece) {
        Flush();
    }
}

void SvgDrawing::Figure(const PlacedFigure& placed) {
    EndRun();
    const StepFigureSizes& size = kStepFigureSizes;
    const StepFigureColours& colour = kStepFigureColours;
    // Where the pass drew a model point: the user coordinates in single precision.
    const auto at = [&](const ModelPoint& p) {
        return std::pair{Pixels(X(static_cast<float>(placed.origin.CX + p.x))),
                         Pixels(Y(static_cast<float>(placed.origin.CY - p.y)))};
    };
    const StepFigure& figure = placed.figure;
    if (drawing_open_) {
        Put("</g>\n");
        drawing_open_ = false;
    }
    Put("<g fill=\"none\">\n");
    for (const FigureSegment& segment : figure.segments) {
        const auto [x1, y1] = at(segment.from);
        const auto [x2, y2] = at(segment.to);
        std::string look;
        if (segment.stroke == FigureStroke::Chain) {
            look = Paint("stroke", colour.chain) + " stroke-width=\"" + Pixels(size.chain_width) +
                   "\" stroke-linecap=\"round\"";
        } else {
            look =
                Paint("stroke", segment.stroke == FigureStroke::FirstLevel ? colour.first_level
                                                                           : colour.second_level) +
                " stroke-width=\"" + Pixels(size.line_width) + "\" stroke-dasharray=\"" +
                Pixels(size.dash * size.line_width) + " " + Pixels(size.gap * size.line_width) +
                "\"";
        }
        Put("<path " + look + " d=\"M" + x1 + " " + y1 + "L" + x2 + " " + y2 + "\"/>\n");
    }
    for (const FigureMark& mark : figure.marks) {
        const auto [x, y] = at(mark.at);
        const bool curve = mark.point == StepPoint::T;
        const FigureColour fill = curve ? colour.curve_point
                                  : mark.point == StepPoint::L1 || mark.point == StepPoint::L2
                                      ? colour.first_level
                                      : colour.chain_point;
        Put("<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" +
            Pixels(curve ? size.curve_mark_radius : size.mark_radius) + "\" " +
            Paint("fill", fill) + " " + Paint("stroke", colour.chain) + " stroke-width=\"" +
            Pixels(size.outline_width) + "\"/>\n");
    }
    Put("</g>\n<g font-family=\"sans-serif\" font-size=\"" + std::to_string(size.text_pixels) +
        "\">\n");
    // Above and to the right of the point, on a halo that keeps it legible over any drawing.
    for (const FigureMark& mark : figure.marks) {
        const float x = static_cast<float>(placed.origin.CX + mark.at.x);
        const float y = static_cast<float>(placed.origin.CY - mark.at.y);
        const std::string place = "x=\"" + Pixels(X(x) + size.label_offset) + "\" y=\"" +
                                  Pixels(Y(y) - size.label_offset) + "\"";
        const std::string name(PointName(mark.point));
        Put("<text " + place + " fill=\"none\" " + Paint("stroke", colour.halo) +
            " stroke-width=\"" + Pixels(size.halo_width) +
            "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">" + name + "</text>\n<text " +
            place + " " + Paint("fill", colour.text) + ">" + name + "</text>\n");
    }
    // In the field's lower-left corner.
    double widest = 0;
    for (const std::string& line : figure.caption) {
        widest = std::max(widest, double(Characters(line)) * kAverageAdvance * size.text_pixels);
    }
    const double spacing = kLineSpacing * size.text_pixels;
    const double box_height = spacing * double(figure.caption.size()) + 2 * size.caption_padding;
    const double left = X(0) + size.caption_margin;
    const double top =
        Y(static_cast<float>(2 * placed.origin.CY)) - size.caption_margin - box_height;
    Put("<rect x=\"" + Pixels(left) + "\" y=\"" + Pixels(top) + "\" width=\"" +
        Pixels(widest + 2 * size.caption_padding) + "\" height=\"" + Pixels(box_height) + "\" " +
        Paint("fill", colour.halo) + " " + Paint("stroke", colour.chain) + "/>\n");
    for (std::size_t i = 0; i < figure.caption.size(); ++i) {
        Put("<text x=\"" + Pixels(left + size.caption_padding) + "\" y=\"" +
            Pixels(top + size.caption_padding + kAscent * size.text_pixels + double(i) * spacing) +
            "\" " + Paint("fill", colour.text) + ">" + Escaped(figure.caption[i]) + "</text>\n");
    }
    Put("</g>\n");
}

void SvgDrawing::Finish() {
    if (finished_) {
        return;
    }
    EndRun();
    Put(drawing_open_ ? "</g>\n</svg>\n" : "</svg>\n");
    Flush();
    finished_ = true;
}

void SvgDrawing::Put(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= kPiece) {
        Flush();
    }
}

void SvgDrawing::Flush() {
    if (!buffer_.empty()) {
        sink_(buffer_);
        buffer_.clear();
    }
}

namespace {

// The whole drawing and its figure into the sink; false when the progress stopped it.
bool WriteDocument(const SvgRequest& request, SvgDrawing::Sink sink, const ReplayedPass& progress) {
    const UserScale scale =
        ScaleOfDrawing(request.entries, request.basis_width, request.basis_height);
    SvgDrawing svg(std::move(sink), request.width, request.height, request.basis_width,
                   request.basis_height, scale, request.look);
    if (!ReplayDrawing(request.entries, svg, progress)) {
        return false;
    }
    if (request.figure) {
        svg.Figure(*request.figure);
    }
    svg.Finish();
    return true;
}

}  // namespace

std::string SvgDocument(const SvgRequest& request) {
    std::string document;
    WriteDocument(request, [&](std::string_view piece) { document += piece; }, {});
    return document;
}

std::optional<std::string> SaveSvg(const SvgRequest& request, const std::string& path,
                                   const ReplayedPass& progress) {
    FileOutput output(path);
    if (!output.Failed()) {
        // Once a write fails the rest is not worth making.
        const bool complete = WriteDocument(
            request, [&](std::string_view piece) { output.Write(piece); },
            [&](const PassInputs& inputs, const PassRecord& pass, std::size_t passes) {
                return !output.Failed() && (!progress || progress(inputs, pass, passes));
            });
        if (!complete && !output.Failed()) {
            output.Abandon();
            return std::nullopt;
        }
    }
    if (const auto failure = output.Commit()) {
        return SaveFailure(path, *failure);
    }
    return std::nullopt;
}

}  // namespace catena
