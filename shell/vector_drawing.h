// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program's own vector writers (SVG, PDF) share: the drawing drawn anew in a document's
// pixels, in the drawing's true shape and as wide as the window's client area, handed on as runs
// of calls of one colour and pen width in the order drawn, so that what lies over what stays as
// on screen. Dots are squares and lines have square ends, as on screen; what falls beyond the
// document is left out. Also where the explorer's figure lands, and the request both are made
// from.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plot/drawing_model.h"
#include "plot/step_figure.h"
#include "shell/drawing_runtime.h"
#include "shell/line_clip.h"
#include "shell/values.h"

namespace catena {

struct VectorLook {
    Colour foreground;
    Colour background;
};

// What a vector file is made from: the drawing's entries, the client area now and when its scale
// was set, in logical pixels, its colours and the explorer's figure over it, if any.
struct VectorRequest {
    std::span<const DrawingEntry> entries;
    double width = 0, height = 0;
    double basis_width = 0, basis_height = 0;
    VectorLook look;
    const PlacedFigure* figure = nullptr;
};

// Pixels to the nearest hundredth, the writers' unit.
long long Hundredths(double pixels);
// Hundredths as the shortest decimal: 150 is "1.5", -5 is "-.05", 200 is "2".
std::string Decimal(long long hundredths);

// The caption's box, in document pixels, and the baseline of each of its lines.
struct CaptionPlace {
    double left = 0, top = 0, width = 0, height = 0;
    double text_left = 0;
    std::vector<double> baselines;
};

class VectorDrawing : public DrawingRuntime {
  public:
    void PSet(float x, float y, std::optional<Colour> colour) final;
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) final;

  protected:
    struct Run {
        Colour colour;
        long long pen = 0;  // hundredths of a pixel
        friend bool operator==(const Run&, const Run&) = default;
    };

    // A client area of that size in logical pixels, its scale set against the basis, shown in
    // the true shape of the scale in force at the end.
    VectorDrawing(double width, double height, double basis_width, double basis_height,
                  const UserScale& final_scale, Colour foreground);

    double Width() const { return width_; }
    double Height() const { return height_; }
    // Where a user point lands in the document, in pixels.
    double X(float x) const { return x * Scale().pixels_per_unit_x; }
    double Y(float y) const { return y * Scale().pixels_per_unit_y * down_; }
    // Where the pass drew a model point of the figure: the user coordinates in single precision.
    std::pair<double, double> At(const PlacedFigure& placed, const ModelPoint& point) const;
    // In the field's lower-left corner, measured without the fonts of a toolkit.
    CaptionPlace Caption(const PlacedFigure& placed) const;

    // Ends the run in progress, if any; before anything that is no run.
    void EndRun();

  private:
    // A run begins before its first dot or line, and ends before anything else is written.
    virtual void BeginRun(const Run& run) = 0;
    virtual void CloseRun() = 0;
    // A square of the side centred on the point, in the run's colour.
    virtual void Dot(double cx, double cy, double side) = 0;
    // A stroke of the run's pen with flat ends; the square ends are already in it.
    virtual void Stroke(const Segment& line) = 0;

    double Pen() const;
    void Into(const Run& run);

    double width_;
    double height_;
    double down_;  // document pixels down to one pixel of the window
    Colour foreground_;
    std::optional<Run> run_;
};

// Takes a document piece by piece, in pieces of a few tens of kilobytes.
using DocumentSink = std::function<void(std::string_view)>;

// The whole drawing and its figure into the sink through a writer of that kind; false when the
// progress stopped it.
template <typename Writer>
bool WriteDocument(const VectorRequest& request, DocumentSink sink, const ReplayedPass& progress) {
    const UserScale scale =
        ScaleOfDrawing(request.entries, request.basis_width, request.basis_height);
    Writer writer(std::move(sink), request.width, request.height, request.basis_width,
                  request.basis_height, scale, request.look);
    if (!ReplayDrawing(request.entries, writer, progress)) {
        return false;
    }
    if (request.figure) {
        writer.Figure(*request.figure);
    }
    writer.Finish();
    return true;
}

// What WriteDocument made, written through a FileOutput as it is made; an Italian message naming
// the file and the reason when that fails. A stop asked by the progress leaves the target as it
// was, and is no failure.
using DocumentWriter = std::function<bool(DocumentSink, const ReplayedPass&)>;
std::optional<std::string> SaveDocument(const std::string& path, const ReplayedPass& progress,
                                        const DocumentWriter& write);

}  // namespace catena
