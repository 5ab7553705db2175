// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's extras on its form in the page: made by the web adapter once the plot
// window exists, they follow its drawing and tell the page's script (plot_extras.js) to attach
// itself to the form and, after each change, to paint the explorer's figure and the legend.
#pragma once

#include <string>

#include "plot/plot_window.h"
#include "shell/web/extras/page_extras.h"
#include "shell/web/web_form.h"

namespace catena {

class WebPlotExtras {
  public:
    // The form must outlive the extras; the lessons are the running program's.
    WebPlotExtras(PlotWindow& plot, WebForm& form4, PageLessons lessons);
    ~WebPlotExtras();
    WebPlotExtras(const WebPlotExtras&) = delete;
    WebPlotExtras& operator=(const WebPlotExtras&) = delete;

    // The running program's "a lesson was saved or opened under that name".
    void LessonNamed(const std::string& name) { extras_.LessonNamed(name); }

    // The extras that the page's script calls; none before the plot window exists.
    static PageExtras* Current();

  private:
    PageExtras extras_;
};

}  // namespace catena
