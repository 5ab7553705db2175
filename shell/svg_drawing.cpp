// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/svg_drawing.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "shell/line_clip.h"
#include "shell/step_figure_style.h"

namespace catena {
namespace {

// Turns replayed drawing calls into SVG text, held in a buffer that goes to the sink in pieces.
// The constructor writes the head and opens the drawing's group; each run then becomes one path,
// whose data Dot and Stroke append through To and Number. Figure, when called, closes that group
// and draws over it, and Finish writes the closing tags and empties the buffer. Coordinates are
// whole hundredths of a pixel, and the current point in at_x_ and at_y_ links each relative
// command to the one before.
constexpr double kHundredths = 100;
constexpr std::size_t kPiece = 32 * 1024;  // handed to the sink once this much waits
constexpr const char* kTitle = "Catena";

std::string Pixels(double pixels) {
    return Decimal(Hundredths(pixels));
}

// #rgb where the colour allows it, else #rrggbb.
std::string Hex(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Seven characters and the terminating zero, the longer form exactly.
    char text[8];
    // A byte of two equal hex digits is a multiple of 17: 255 / 17 is 15, so white becomes #fff,
    // while 64 leaves a remainder and gives #404040.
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
        // Opacity is rounded to hundredths: the halo's alpha of 230 gives 90.2, written from 90.
        text += std::string(" ") + attribute + "-opacity=\"" +
                Decimal(std::lround(colour.alpha * kHundredths / 255)) + "\"";
    }
    return text;
}

// Quotes stay as they are, so the result fits between tags but not inside an attribute.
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

}  // namespace

SvgDrawing::SvgDrawing(Sink sink, double width, double height, double basis_width,
                       double basis_height, const UserScale& final_scale, const VectorLook& look)
    : VectorDrawing(width, height, basis_width, basis_height, final_scale, look.foreground),
      sink_(std::move(sink)),
      look_(look) {
    const std::string w = Pixels(Width());
    const std::string h = Pixels(Height());
    // The viewBox repeats the size, so one SVG unit is one logical pixel. The background comes
    // first because later elements paint over it.
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "version=\"1.1\" width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<title>" + kTitle +
        "</title>\n<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + Hex(look_.background) +
        "\"/>\n<g fill=\"none\">\n");
}

void SvgDrawing::Dot(double cx, double cy, double side) {
    // A stroke as long as it is wide, across it.
    To('m', Hundredths(cx - side / 2), Hundredths(cy));
    // Counted from the rounded start, so the length is exactly the rounded side: centre 10 and
    // side 2 give a move to 900 and a step of 200 hundredths.
    To('h', at_x_ + Hundredths(side), at_y_);
}

void SvgDrawing::Stroke(const Segment& line) {
    To('m', Hundredths(line.x1), Hundredths(line.y1));
    To('l', Hundredths(line.x2), Hundredths(line.y2));
}

void SvgDrawing::BeginRun(const Run& run) {
    Put("<path stroke=\"" + Hex(run.colour) + "\" stroke-width=\"" + Decimal(run.pen) + "\" d=\"");
    // A path's opening relative move counts from the origin, so the current point must not carry
    // over from the previous path.
    at_x_ = at_y_ = 0;
    after_number_ = false;
}

void SvgDrawing::CloseRun() {
    Put("\"/>\n");
}

// Takes an absolute target and writes the difference from the current point. Both ends are already
// rounded, so rounding errors don't add up along a path.
void SvgDrawing::To(char command, long long x, long long y) {
    const long long dx = x - at_x_;
    const long long dy = y - at_y_;
    if (command == 'h' || command == 'l') {
        // A level or upright line needs one number: from (1000, 1000) to (1000, 1250) only the 250
        // is written, after "v". A line of no length becomes "h" with 0, and a move keeps both
        // numbers.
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
    // After "1.5", ".5" can follow directly as "1.5.5", but after "3" it needs a space, or the two
    // would read as 3.5.
    if (after_number_ && !parts) {
        buffer_ += ' ';
    }
    buffer_ += text;
    after_number_ = true;
    number_has_point_ = text.find('.') != std::string::npos;
    // A piece may end in the middle of a path. The spacing state lives outside the buffer, so
    // emptying it here changes nothing in the text.
    if (buffer_.size() >= kPiece) {
        Flush();
    }
}

void SvgDrawing::Figure(const PlacedFigure& placed) {
    // A path still open would take the tags below into its data.
    EndRun();
    const StepFigureSizes& size = kStepFigureSizes;
    const StepFigureColours& colour = kStepFigureColours;
    const auto at = [&](const ModelPoint& p) {
        const auto [x, y] = At(placed, p);
        return std::pair{Pixels(x), Pixels(y)};
    };
    const StepFigure& figure = placed.figure;
    // Finish reads this flag to know whether the group still needs closing.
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
    // Marks follow the segments so that they cover the line ends.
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
        const auto [x, y] = At(placed, mark.at);
        const std::string place = "x=\"" + Pixels(x + size.label_offset) + "\" y=\"" +
                                  Pixels(y - size.label_offset) + "\"";
        const std::string name(PointName(mark.point));
        // Each label is written twice, since a stroke on the same element would be painted over
        // its fill and thin the letters.
        Put("<text " + place + " fill=\"none\" " + Paint("stroke", colour.halo) +
            " stroke-width=\"" + Pixels(size.halo_width) +
            "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">" + name + "</text>\n<text " +
            place + " " + Paint("fill", colour.text) + ">" + name + "</text>\n");
    }
    const CaptionPlace caption = Caption(placed);
    Put("<rect x=\"" + Pixels(caption.left) + "\" y=\"" + Pixels(caption.top) + "\" width=\"" +
        Pixels(caption.width) + "\" height=\"" + Pixels(caption.height) + "\" " +
        Paint("fill", colour.halo) + " " + Paint("stroke", colour.chain) + "/>\n");
    // Needs a baseline for each caption line.
    for (std::size_t i = 0; i < figure.caption.size(); ++i) {
        Put("<text x=\"" + Pixels(caption.text_left) + "\" y=\"" + Pixels(caption.baselines[i]) +
            "\" " + Paint("fill", colour.text) + ">" + Escaped(figure.caption[i]) + "</text>\n");
    }
    Put("</g>\n");
}

void SvgDrawing::Finish() {
    // A second call writes nothing.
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
        // The sink must use or copy the text before it returns, because the buffer is cleared
        // next.
        sink_(buffer_);
        buffer_.clear();
    }
}

std::string SvgDocument(const VectorRequest& request) {
    std::string document;
    // Pieces are joined in memory, with no progress callback.
    WriteDocument<SvgDrawing>(request, [&](std::string_view piece) { document += piece; }, {});
    return document;
}

std::optional<std::string> SaveSvg(const VectorRequest& request, const std::string& path,
                                   const ReplayedPass& progress) {
    return SaveDocument(path, progress, [&](DocumentSink sink, const ReplayedPass& told) {
        return WriteDocument<SvgDrawing>(request, std::move(sink), told);
    });
}

}  // namespace catena
