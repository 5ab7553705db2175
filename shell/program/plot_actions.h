// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's own actions beside its designed buttons, in every adapter: each one's text, as
// the context menu of the drawing shows it, and its shortcut on the plot window. Each is written
// here once.
#pragma once

namespace catena {

struct PlotActionDesign {
    const char* text;
    const char* shortcut;  // as Qt's QKeySequence writes it in its portable text
};

inline constexpr PlotActionDesign kCopyDrawing{"Copia il disegno", "Ctrl+Shift+C"};
inline constexpr PlotActionDesign kSaveDrawing{"Salva il disegno…", "Ctrl+S"};
inline constexpr PlotActionDesign kPrintDrawing{"Stampa…", "Ctrl+P"};
inline constexpr PlotActionDesign kPassLegend{"Legenda delle passate", "F2"};
inline constexpr PlotActionDesign kSaveLesson{"Salva la lezione…", "Ctrl+Shift+S"};
inline constexpr PlotActionDesign kOpenLesson{"Apri una lezione…", "Ctrl+O"};
// Checkable: on while the explorer of the last pass is on.
inline constexpr PlotActionDesign kExplorePass{"Esplora la passata", "Ctrl+E"};
// Enabled while the drawing has a pass.
inline constexpr PlotActionDesign kSaveAnimation{"Salva l'animazione…", "Ctrl+Shift+G"};

}  // namespace catena
