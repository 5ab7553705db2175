// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Catena in the browser: the page's module. It starts on the title card; the forms lead on from
// there, and the module lives on after main has returned, for the page's events.
#include "shell/web/extras/web_plot_extras.h"
#include "shell/web/web_program_adapter.h"

int main() {
    static catena::WebProgramAdapter adapter;
    catena::InstallPlotExtras(adapter);
    adapter.Run();
}
