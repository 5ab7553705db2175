// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/drawing_describer.h"

#include <string>
#include <string_view>

#include "plot/legend_rows.h"
#include "shell/web/page_glue.h"

namespace catena {

DrawingDescriber::DrawingDescriber(WebForm& form, PlotWindow& plot) : form_(form), plot_(plot) {
    Describe();
}

void DrawingDescriber::Stale() {
    if (!stale_) {
        stale_ = true;
        catena_page_request_frame();
    }
}

void DrawingDescriber::Frame() {
    if (stale_) {
        stale_ = false;
        Describe();
    }
}

void DrawingDescriber::Describe() {
    const std::string_view name = kDrawingAccessibleName;
    const std::string description = PassesDescription(plot_.Summaries());
    catena_page_describe_drawing(form_.Number(), name.data(), name.size(), description.data(),
                                 description.size());
}

}  // namespace catena
