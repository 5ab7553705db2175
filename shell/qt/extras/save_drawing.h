// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva il disegno…": Qt's own file dialog, with the name catena.png suggested in the user's
// pictures folder, the formats PNG, SVG and PDF, a white background for any of them and the scale
// of a PNG; the file is written as the drawing is drawn anew, with its progress shown when it
// takes long, and a failed write is reported in Italian.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

#include "shell/program/plot_texts.h"
#include "shell/qt/drawing/drawing_export.h"

namespace catena {

enum class DrawingFormat { Png, Svg, Pdf };

// The filters of the dialog, in the order of DrawingFormat.
QStringList DrawingFilters();
// The object names of the scale's chooser and of the white background's box in the dialog.
inline constexpr const char* kPngScaleChooser = "pngScale";
inline constexpr const char* kWhiteBackgroundBox = "whiteBackground";

struct SaveTarget {
    QString path;
    DrawingFormat format = DrawingFormat::Png;
    friend bool operator==(const SaveTarget&, const SaveTarget&) = default;
};

// The name's own extension (.png, .svg or .pdf, in any case) gives the format; without one of
// them the filter gives it, and its extension is added to the name.
SaveTarget ChooseSaveTarget(const QString& path, const QString& filter);

// Writes the file; an Italian message naming the file and the reason when that fails.
std::optional<QString> WriteDrawing(const DrawingView& view, const SaveTarget& target, int scale,
                                    const ReplayedPass& progress = {});

// The dialog, then the file written; a failure shown in a message box titled as the program's.
void SaveDrawingAsked(QWidget* parent, const DrawingView& view);

}  // namespace catena
