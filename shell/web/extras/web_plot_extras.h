// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's extras on its form in the page: made once the plot window exists, they
// follow its drawing and tell the page's script (plot_extras.js) to attach itself to the form
// and, after each change, to paint the explorer's figure and the legend: at once after a change
// that the user made, at the next animation frame after a pass or an erasing, so that passes in a
// row are painted over once a frame, with the drawing they made.
#pragma once

#include "plot/pass_observer.h"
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
    // Marks the notices of a pass's start, its end and an erasing: one watch before the extras'
    // own observers, which sets the mark, and one after them, which clears it.
    class PassWatch final : public PassObserver {
      public:
        PassWatch(PlotWindow& plot, bool& mark, bool value);
        ~PassWatch() override;
        PassWatch(const PassWatch&) = delete;
        PassWatch& operator=(const PassWatch&) = delete;
        void PassStarted() override { mark_ = value_; }
        void PassEnded() override { mark_ = value_; }
        void DrawingCleared() override { mark_ = value_; }

      private:
        PlotWindow& plot_;
        bool& mark_;
        bool value_;
    };

    bool after_pass_ = false;
    PassWatch opening_;
    PageExtras extras_;
    PassWatch closing_;
};

// The extras made with the adapter's plot window, its lessons the adapter's running program's.
void InstallPlotExtras(WebProgramAdapter& adapter);

}  // namespace catena
