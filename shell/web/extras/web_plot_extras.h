// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's extras on its form in the page: made once the plot window exists, they
// follow its drawing and tell the page's script (plot_extras.js) to attach itself to the form
// and, after each change, to paint the explorer's figure and the legend.
#pragma once

#include "plot/plot_window.h"
#include "shell/program/running_program.h"
#include "shell/web/extras/page_extras.h"
#include "shell/web/web_form.h"
#include "shell/web/web_program_adapter.h"

namespace catena {

class WebPlotExtras {
  public:
    // The form must outlive the extras.
    WebPlotExtras(PlotWindow& plot, WebForm& form4, PageLessons lessons);
    ~WebPlotExtras();
    WebPlotExtras(const WebPlotExtras&) = delete;
    WebPlotExtras& operator=(const WebPlotExtras&) = delete;

    // The extras that the page's script calls; none before the plot window exists.
    static PageExtras* Current();

  private:
    PageExtras extras_;
};

// The extras made with the adapter's plot window, its lessons the adapter's running program's.
void InstallPlotExtras(WebProgramAdapter& adapter);

}  // namespace catena
