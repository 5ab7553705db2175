// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing as SVG 1.1, written by the program itself as the drawing is drawn anew: one path
// for each run of calls of one colour and pen width, in the order drawn (shell/vector_drawing.h);
// relative commands, and numbers to a hundredth of a pixel with nothing they do not need.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/vector_drawing.h"

namespace catena {

class SvgDrawing final : public VectorDrawing {
  public:
    using Sink = DocumentSink;

    // Writes the head of the document: a client area of that size in logical pixels, its scale
    // set against scale_basis, shown in the true shape of the scale in force at the end.
    SvgDrawing(Sink sink, double width, double height, double basis_width, double basis_height,
               const UserScale& final_scale, const VectorLook& look);
    SvgDrawing(const SvgDrawing&) = delete;
    SvgDrawing& operator=(const SvgDrawing&) = delete;

    // The explorer's figure over the drawing, in the scale in force at the end; once, after the
    // last call and before Finish.
    void Figure(const PlacedFigure& placed);
    // The end of the document, handed to the sink with all that was left.
    void Finish();

  private:
    void BeginRun(const Run& run) override;
    void CloseRun() override;
    void Dot(double cx, double cy, double side) override;
    void Stroke(const Segment& line) override;
    // A relative command to the point, in hundredths; the first of a path is a move from (0, 0).
    void To(char command, long long x, long long y);
    void Number(long long hundredths);
    void Put(std::string_view text);
    void Flush();

    Sink sink_;
    std::string buffer_;
    VectorLook look_;
    long long at_x_ = 0, at_y_ = 0;  // the current point, in hundredths
    bool after_number_ = false;      // the last thing written in a path's data is a number
    bool number_has_point_ = false;  // and it has a decimal point
    bool drawing_open_ = true;       // the group of the drawing's paths
    bool finished_ = false;
};

// The whole document, for the clipboard.
std::string SvgDocument(const VectorRequest& request);

// Written through a FileOutput as it is made; an Italian message naming the file and the reason
// when that fails. A stop asked by the progress leaves the target as it was, and is no failure.
std::optional<std::string> SaveSvg(const VectorRequest& request, const std::string& path,
                                   const ReplayedPass& progress = {});

}  // namespace catena
