// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/save_drawing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>

#include "shell/program/plot_texts.h"
#include "shell/qt/extras/output_progress.h"

namespace catena {
namespace {

std::optional<DrawingFormat> FormatOfExtension(const QString& extension) {
    for (std::size_t i = 0; i < kDrawingExtensions.size(); ++i) {
        if (extension.compare(kDrawingExtensions[i], Qt::CaseInsensitive) == 0) {
            return static_cast<DrawingFormat>(i);
        }
    }
    return std::nullopt;
}

// The scale chooser at the foot of Qt's own dialog, under the file type.
QComboBox* AddScaleChooser(QFileDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) {
        return nullptr;
    }
    auto* scales = new QComboBox(&dialog);
    scales->setObjectName(kPngScaleChooser);
    for (int scale : kPngScales) {
        scales->addItem(QString("%1×").arg(scale), scale);
    }
    auto* label = new QLabel(kPngScaleLabel, &dialog);
    label->setBuddy(scales);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(scales, row, 1);
    return scales;
}

// Under the scale: for every format.
QCheckBox* AddWhiteBackground(QFileDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) {
        return nullptr;
    }
    auto* white = new QCheckBox(QString::fromUtf8(kWhiteBackgroundText), &dialog);
    white->setObjectName(kWhiteBackgroundBox);
    grid->addWidget(white, grid->rowCount(), 1);
    return white;
}

DrawingFormat FormatOfFilter(const QString& filter) {
    const auto index = DrawingFilters().indexOf(filter);
    return static_cast<DrawingFormat>(index < 0 ? 0 : index);
}

const char* ExtensionOf(DrawingFormat format) {
    return kDrawingExtensions[static_cast<std::size_t>(format)];
}

// The folder of the last drawing saved in this run.
QString& LastFolder() {
    static QString folder;
    return folder;
}

// The dialog starts there, else in the pictures folder, else at home: never in the folder that
// the program happened to start in.
QString StartFolder() {
    for (const QString& folder :
         {LastFolder(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

}  // namespace

QStringList DrawingFilters() {
    QStringList filters;
    for (const char* filter : kDrawingFilters) {
        filters.append(QString::fromUtf8(filter));
    }
    return filters;
}

SaveTarget ChooseSaveTarget(const QString& path, const QString& filter) {
    if (const auto format = FormatOfExtension(QFileInfo(path).suffix())) {
        return {path, *format};
    }
    const DrawingFormat format = FormatOfFilter(filter);
    return {path + '.' + ExtensionOf(format), format};
}

std::optional<QString> WriteDrawing(const DrawingView& view, const SaveTarget& target, int scale,
                                    const ReplayedPass& progress) {
    switch (target.format) {
        case DrawingFormat::Png:
            return SavePng(view, scale, target.path, progress);
        case DrawingFormat::Svg:
            return SaveSvg(view, target.path, progress);
        case DrawingFormat::Pdf:
            return SavePdf(view, target.path, progress);
    }
    return std::nullopt;
}

void SaveDrawingAsked(QWidget* parent, const DrawingView& view) {
    QFileDialog dialog(parent, kSaveDrawingTitle,
                       QDir(StartFolder()).filePath(kSuggestedDrawingName),
                       DrawingFilters().join(";;"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name without an extension takes the filter's before the dialog asks about replacing a
    // file of that name.
    dialog.setDefaultSuffix(kDrawingExtensions.front());
    QComboBox* scales = AddScaleChooser(dialog);
    QCheckBox* white = AddWhiteBackground(dialog);
    // The scale is a PNG's alone.
    const auto follow_filter = [&dialog, scales](const QString& filter) {
        const DrawingFormat format = FormatOfFilter(filter);
        dialog.setDefaultSuffix(ExtensionOf(format));
        if (scales) {
            scales->setEnabled(format == DrawingFormat::Png);
        }
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow_filter);
    follow_filter(dialog.selectedNameFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(chosen).absolutePath();
    const SaveTarget target = ChooseSaveTarget(chosen, dialog.selectedNameFilter());
    // Another extension than the three was kept, and the filter's added after it.
    if (target.path != chosen && QFileInfo::exists(target.path) &&
        QMessageBox::question(parent, QGuiApplication::applicationDisplayName(),
                              QString("%1 esiste già. Sostituirlo?").arg(target.path)) !=
            QMessageBox::Yes) {
        return;
    }
    const int scale = scales ? scales->currentData().toInt() : kPngScales.front();
    DrawingView saved = view;
    if (white && white->isChecked()) {
        saved.background = Qt::white;
    }
    OutputProgress progress(parent, QString::fromUtf8("Salvataggio del disegno…"),
                            view.entries.size());
    if (const auto failure = WriteDrawing(saved, target, scale, progress.Callback())) {
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), *failure,
                        QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
}

}  // namespace catena
