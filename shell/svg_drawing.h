// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing as SVG 1.1, written by the program itself as the drawing is drawn anew: one path
// for each run of calls of one colour and pen width, in the order drawn, so that what lies over
// what stays as on screen; relative commands, and numbers to a hundredth of a pixel with nothing
// they do not need. Dots are squares and lines have square ends, as on screen. The document is
// in the drawing's true shape, as wide as the window's client area.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plot/drawing_model.h"
#include "plot/step_figure.h"
#include "shell/drawing_runtime.h"
#include "shell/values.h"

namespace catena {

struct SvgLook {
    Colour foreground;
    Colour background;
};

class SvgDrawing final : public DrawingRuntime {
  public:
    // Takes the document piece by piece, in pieces of a few tens of kilobytes.
    using Sink = std::function<void(std::string_view)>;

    // Writes the head of the document: a client area of that size in logical pixels, its scale
    // set against scale_basis, shown in the true shape of the scale in force at the end.
    SvgDrawing(Sink sink, double width, double height, double basis_width, double basis_height,
               const UserScale& final_scale, const SvgLook& look);
    SvgDrawing(const SvgDrawing&) = delete;
    SvgDrawing& operator=(const SvgDrawing&) = delete;

    void PSet(float x, float y, std::optional<Colour> colour) override;
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;

    // The explorer's figure over the drawing, in the scale in force at the end; once, after the
    // last call and before Finish.
    void Figure(const PlacedFigure& placed);
    // The end of the document, handed to the sink with all that was left.
    void Finish();

  private:
    struct Run {
        Colour colour;
        long long pen = 0;  // hundredths of a pixel
        friend bool operator==(const Run&, const Run&) = default;
    };
    // Where a user point lands in the document, in pixels.
    double X(float x) const { return x * Scale().pixels_per_unit_x; }
    double Y(float y) const { return y * Scale().pixels_per_unit_y * down_; }
    double Pen() const;
    void Into(const Run& run);
    void EndRun();
    // A relative command to the point, in hundredths; the first of a path is a move from (0, 0).
    void To(char command, long long x, long long y);
    void Number(long long hundredths);
    void Put(std::string_view text);
    void Flush();

    Sink sink_;
    std::string buffer_;
    double width_;
    double height_;
    double down_;  // document pixels down to one pixel of the window
    SvgLook look_;
    std::optional<Run> run_;
    long long at_x_ = 0, at_y_ = 0;  // the current point, in hundredths
    bool after_number_ = false;      // the last thing written in a path's data is a number
    bool number_has_point_ = false;  // and it has a decimal point
    bool drawing_open_ = true;       // the group of the drawing's paths
    bool finished_ = false;
};

// What an SVG is made from: the drawing's entries, the client area now and when its scale was
// set, in logical pixels, its colours and the explorer's figure over it, if any.
struct SvgRequest {
    std::span<const DrawingEntry> entries;
    double width = 0, height = 0;
    double basis_width = 0, basis_height = 0;
    SvgLook look;
    const PlacedFigure* figure = nullptr;
};

// The whole document, for the clipboard.
std::string SvgDocument(const SvgRequest& request);

// Written through a FileOutput as it is made; an Italian message naming the file and the reason
// when that fails. A stop asked by the progress leaves the target as it was, and is no failure.
std::optional<std::string> SaveSvg(const SvgRequest& request, const std::string& path,
                                   const ReplayedPass& progress = {});

}  // namespace catena
