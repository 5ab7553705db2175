// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing as PDF 1.4, written by the program itself as the drawing is drawn anew, so that its
// memory does not grow with the file: one page in the drawing's true shape, a logical pixel of
// the window 1/96 of an inch; dots as filled squares and lines as stroked paths, one path for
// each run of calls of one colour and pen width (shell/vector_drawing.h); the explorer's figure
// over it, its text in the standard Helvetica with WinAnsi encoding, nothing embedded. The page's
// content is deflated as it is made, its length written after it.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/vector_drawing.h"

namespace catena {

class PdfDrawing final : public VectorDrawing {
  public:
    using Sink = DocumentSink;

    // Writes the head of the file and opens the page's content: a client area of that size in
    // logical pixels, its scale set against the basis, in the true shape of the scale in force
    // at the end.
    PdfDrawing(Sink sink, double width, double height, double basis_width, double basis_height,
               const UserScale& final_scale, const VectorLook& look);
    ~PdfDrawing() override;
    PdfDrawing(const PdfDrawing&) = delete;
    PdfDrawing& operator=(const PdfDrawing&) = delete;

    // The explorer's figure over the drawing; once, after the last call and before Finish.
    void Figure(const PlacedFigure& placed);
    // The end of the page and of the file, handed to the sink with all that was left.
    void Finish();

  private:
    void BeginRun(const Run& run) override;
    void CloseRun() override;
    void Dot(double cx, double cy, double side) override;
    void Stroke(const Segment& line) override;
    // The lines of the run so far, painted: of the run's colour, so that their order against its
    // dots does not show.
    void PaintStrokes();

    // Into the page's content, deflated on its way to the file.
    void Content(std::string_view text);
    void Deflate(int flush);
    // Into the file, its bytes counted for the cross-reference table.
    void Put(std::string_view text);
    void BeginObject(int number);
    void Flush();

    Sink sink_;
    std::string buffer_;
    std::string content_;
    std::string strokes_;  // "m l" of the run in progress
    z_stream zlib_{};
    std::string deflated_;
    std::uint64_t written_ = 0;           // bytes of the file so far
    std::uint64_t stream_length_ = 0;     // bytes of the content stream so far
    std::vector<std::uint64_t> offsets_;  // of each object, from 1
    bool finished_ = false;
};

// Written through a FileOutput as it is made; an Italian message naming the file and the reason
// when that fails. A stop asked by the progress leaves the target as it was, and is no failure.
std::optional<std::string> SavePdf(const VectorRequest& request, const std::string& path,
                                   const ReplayedPass& progress = {});

}  // namespace catena
