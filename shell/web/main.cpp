// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Catena in the browser: the page's module. It starts on the title card; the forms lead on from
// there, and the module lives on after main has returned, for the page's events.
#include <emscripten/emscripten.h>

#include "shell/program/running_program.h"
#include "shell/web/extras/web_plot_extras.h"
#include "shell/web/web_program_adapter.h"

int main() {
    static catena::WebProgramAdapter adapter;
    static catena::RunningProgram program(adapter);
    catena::InstallPlotExtras(adapter, program);
    adapter.Run(program);
    emscripten_exit_with_live_runtime();
}
