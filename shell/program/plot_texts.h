// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's texts beside its actions (plot_actions.h) in every adapter: the keys that
// open the drawing's menu, the texts of the dialogs its actions open, and the printed page's
// title. Each is written here once.
#pragma once

#include <array>

namespace catena {

// The keys that open the drawing's menu from the keyboard, as Qt's QKeySequence writes them in
// its portable text.
inline constexpr std::array kMenuKeys{"Shift+F10", "Menu"};

// "Salva il disegno…": the dialog's title, the name it suggests, its file types in the order of
// the formats (PNG, SVG, PDF), and its choices of the PNG's scale and of white paper.
inline constexpr const char* kSaveDrawingTitle = "Salva il disegno";
inline constexpr const char* kSuggestedDrawingName = "catena.png";
inline constexpr std::array kDrawingFilters{
    "Immagine PNG (*.png)", "Disegno vettoriale SVG (*.svg)", "Documento PDF (*.pdf)"};
// The formats' file name extensions, in the same order, and the PNG's scales: 1, 2 or 4 times the
// window's pixels.
inline constexpr std::array kDrawingExtensions{"png", "svg", "pdf"};
inline constexpr std::array kPngScales{1, 2, 4};
inline constexpr const char* kPngScaleLabel = "Scala del PNG:";
inline constexpr const char* kWhiteBackgroundText = "Sfondo bianco";

// "Salva la lezione…": the dialog's title.
inline constexpr const char* kSaveLessonTitle = "Salva la lezione";

// "Salva l'animazione…": the dialog's title and the text while the animation is written.
inline constexpr const char* kSaveAnimationTitle = "Salva l'animazione";
inline constexpr const char* kAnimationProgressText = "Salvataggio dell'animazione…";

// The button that gives up a save.
inline constexpr const char* kCancelText = "Annulla";

// The printed page's title line when no lesson names it.
inline constexpr const char* kPrintedTitle = "Catena";

}  // namespace catena
