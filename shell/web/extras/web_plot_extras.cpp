// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/web/extras/web_plot_extras.h"

#include <emscripten/emscripten.h>

#include <memory>

#include "shell/web/page_colours.h"

namespace catena {
namespace {

PageExtras*& Made() {
    static PageExtras* extras = nullptr;
    return extras;
}

// The page's script takes the module's exports and what it needs of the module's memory and
// texts; it runs after the present handler. The page asks for that script only once the title
// card is painted: arriving after the plot window was made, it finds them in the module and
// attaches itself. (JavaScript, which clang-format would take for C++.)
// clang-format off
EM_JS(void, catena_extras_attach, (), {
    var module = {
        exports: Module,
        heapU8: function() { return HEAPU8; },
        heap32: function() { return HEAP32; },
        text: UTF8ToString,
        putText: stringToUTF8,
        textBytes: lengthBytesUTF8,
    };
    Module['catenaExtrasLink'] = module;
    var attach = function() {
        if (typeof CatenaPlotExtras !== 'undefined') {
            CatenaPlotExtras.attach(module);
        }
    };
    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', attach, {once: true});
    } else {
        setTimeout(attach, 0);
    }
});

EM_JS(void, catena_extras_changed, (), {
    if (typeof CatenaPlotExtras !== 'undefined') {
        CatenaPlotExtras.changed();
    }
});

EM_JS(void, catena_extras_changed_at_frame, (), {
    if (typeof CatenaPlotExtras === 'undefined' || Module['catenaExtrasFrameAsked']) {
        return;
    }
    Module['catenaExtrasFrameAsked'] = true;
    requestAnimationFrame(function() {
        Module['catenaExtrasFrameAsked'] = false;
        CatenaPlotExtras.changed();
    });
});
// clang-format on

}  // namespace

WebPlotExtras::PassWatch::PassWatch(PlotWindow& plot, bool& mark, bool value)
    : plot_(plot), mark_(mark), value_(value) {
    plot_.AddObserver(*this);
}

WebPlotExtras::PassWatch::~PassWatch() {
    plot_.RemoveObserver(*this);
}

WebPlotExtras::WebPlotExtras(PlotWindow& plot, WebForm& form4, PageLessons lessons)
    : opening_(plot, after_pass_, true),
      extras_(
          plot,
          [&form4] {
              const WebDrawing& drawing = form4.Drawing();
              return PageDrawing{drawing.ClientWidth(), drawing.ClientHeight(), drawing.Scale(),
                                 page_colours::kWindowText, page_colours::kWindow};
          },
          std::move(lessons),
          [this] {
              if (after_pass_) {
                  catena_extras_changed_at_frame();
              } else {
                  catena_extras_changed();
              }
          }),
      closing_(plot, after_pass_, false) {
    Made() = &extras_;
    catena_extras_attach();
}

WebPlotExtras::~WebPlotExtras() {
    Made() = nullptr;
}

PageExtras* WebPlotExtras::Current() {
    return Made();
}

void InstallPlotExtras(WebProgramAdapter& adapter) {
    adapter.OnPlotWindowMade([&adapter](PlotWindow& plot, WebFormSite& site) {
        RunningProgram& program = adapter.Program();
        // Made once, as the plot window is, and kept as long as the page: the module's runtime
        // never ends, and nothing static is destroyed.
        static std::unique_ptr<WebPlotExtras> extras;
        extras = std::make_unique<WebPlotExtras>(
            plot, site.Form(),
            PageLessons{.save =
                            [&program](const std::string& name, std::string& text) {
                                return program.SaveLessonText(name, text);
                            },
                        .open =
                            [&program](const std::string& name, std::string_view bytes) {
                                return program.OpenLessonText(name, bytes);
                            },
                        .name = [&adapter] { return adapter.LessonName(); }});
    });
}

}  // namespace catena
