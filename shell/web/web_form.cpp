// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/web_form.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shell/accessible_names.h"
#include "shell/caption_wrapping.h"
#include "shell/font_stand_ins.h"
#include "shell/web/page_colours.h"
#include "shell/web/page_glue.h"
#include "shell/web/twips.h"

namespace catena {
namespace {

// The free families served with the page, with the metrics of the designed ones; the default
// font's for any other.
std::string_view StandIn(std::string_view designed) {
    for (const FontStandIn& stand_in : kFontStandIns) {
        if (designed == stand_in.designed) {
            return stand_in.free;
        }
    }
    return StandIn(kDefaultFontFamily);
}

int Packed(const std::optional<Colour>& colour) {
    return colour ? page_colours::Packed(*colour) : -1;
}

}  // namespace

WebForm::WebForm(FormId id, const FormLayout& layout, const TitleDocument* document)
    : id_(id), layout_(layout), drawing_(id) {
    Build(document);
    // The pixels cover the client area, which the page knows once the form's element exists.
    drawing_.FitClientArea();
}

void WebForm::Build(const TitleDocument* document) {
    const std::string_view label = layout_.accessible_name;
    catena_page_form(Number(), layout_.name.data(), layout_.name.size(), label.data(), label.size(),
                     TwipsToCssPixels(layout_.client_width),
                     TwipsToCssPixels(layout_.client_height), layout_.maximised ? 1 : 0);
    // Frames first, so that the controls inside them find their parent.
    std::vector<int> order(layout_.controls.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    std::stable_partition(order.begin(), order.end(),
                          [this](int i) { return layout_.controls[i].parent.empty(); });
    for (const int number : order) {
        const ControlSpec& design = layout_.controls[number];
        const int parent = design.parent.empty() ? -1 : Control(design.parent, ControlKind::Frame);
        const std::string_view family =
            StandIn(design.font.family.empty() ? kDefaultFontFamily : design.font.family);
        const double points = design.font.points > 0 ? design.font.points : kDefaultFontPoints;
        std::optional<Colour> back = design.back_colour;
        if (!back && design.back_system_colour == SystemColour::HighlightedText) {
            back = page_colours::kHighlightedText;
        }
        const std::string name = AccessibleName(layout_, design);
        catena_page_control(Number(), number, static_cast<int>(design.kind), design.name.data(),
                            design.name.size(), design.caption.data(), design.caption.size(),
                            TwipsToCssPixels(design.left), TwipsToCssPixels(design.top),
                            TwipsToCssPixels(design.width), TwipsToCssPixels(design.height), parent,
                            family.data(), family.size(), PointsToCssPixels(points),
                            design.font.bold ? 1 : 0, Packed(design.fore_colour), Packed(back),
                            design.min, design.max, design.value, name.data(), name.size());
        if (design.kind == ControlKind::Label || design.kind == ControlKind::CommandButton) {
            WrapCaption(number);
        }
        if (design.kind == ControlKind::DocumentContainer && document) {
            const std::string_view doc_family = StandIn(document->font.family);
            catena_page_document(Number(), number, document->page_margin / kTwipsPerCssPixel,
                                 doc_family.data(), doc_family.size(),
                                 PointsToCssPixels(document->font.points));
            int line_number = 0;
            for (const DocumentLine& line : document->lines) {
                for (const DocumentRun& run : line.runs) {
                    catena_page_document_run(Number(), number, line_number,
                                             line.indent / kTwipsPerCssPixel, run.text.data(),
                                             run.text.size(), run.bold ? 1 : 0);
                }
                if (line.runs.empty()) {
                    catena_page_document_run(Number(), number, line_number, 0, "", 0, 0);
                }
                ++line_number;
            }
        }
    }
    SetTabOrder();
}

void WebForm::WrapCaption(int control) {
    // Captions are wrapped once the control has its font and size, in the page's fonts.
    const std::string_view caption = Designed(control).caption;
    if (caption.find(' ') == std::string_view::npos) {
        // Nowhere to break: it stays as written, and the page's fonts need not be asked.
        return;
    }
    const auto width_of = [this, control](std::string_view text) {
        return catena_page_text_width(Number(), control, text.data(), text.size());
    };
    const std::string lines =
        catena::WrapCaption(caption, width_of, catena_page_caption_room(Number(), control));
    if (lines != caption) {
        catena_page_set_caption(Number(), control, lines.data(), lines.size());
    }
}

void WebForm::SetTabOrder() {
    std::vector<int> order;
    for (const std::size_t index : TabOrder(layout_)) {
        order.push_back(static_cast<int>(index));
    }
    catena_page_tab_order(Number(), order.data(), order.size());
}

int WebForm::Control(std::string_view name, ControlKind kind) const {
    for (std::size_t i = 0; i < layout_.controls.size(); ++i) {
        if (layout_.controls[i].name == name && layout_.controls[i].kind == kind) {
            return static_cast<int>(i);
        }
    }
    UnknownControl(layout_, name, KindName(kind));
}

int WebForm::Control(std::string_view name) const {
    for (std::size_t i = 0; i < layout_.controls.size(); ++i) {
        if (layout_.controls[i].name == name) {
            return static_cast<int>(i);
        }
    }
    UnknownControl(layout_, name, "control");
}

bool WebForm::HasControlNumber(int control) const {
    return control >= 0 && static_cast<std::size_t>(control) < layout_.controls.size();
}

const ControlSpec& WebForm::Designed(int control) const {
    return layout_.controls[static_cast<std::size_t>(control)];
}

}  // namespace catena
