// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/lesson_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include "plot/lesson_file.h"
#include "shell/program/plot_texts.h"

namespace catena {
namespace {

constexpr const char* kOpenTitle = "Apri una lezione";
constexpr const char* kSuggestedName = "lezione";

std::optional<std::string> Ask(QWidget* parent, const char* title, QFileDialog::AcceptMode mode) {
    const QString folder = LessonFolder();
    QFileDialog dialog(parent, title,
                       mode == QFileDialog::AcceptSave
                           ? QDir(folder).filePath(QString(kSuggestedName) + '.' + kLessonExtension)
                           : folder,
                       LessonFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // Added before the dialog asks about replacing a file of that name.
    dialog.setDefaultSuffix(kLessonExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace

QString LessonFilter() {
    return QString("Lezioni di Catena (*.%1)").arg(kLessonExtension);
}

QString LessonFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

std::optional<std::string> AskLessonToSave(QWidget* parent) {
    return Ask(parent, kSaveLessonTitle, QFileDialog::AcceptSave);
}

std::optional<std::string> AskLessonToOpen(QWidget* parent) {
    return Ask(parent, kOpenTitle, QFileDialog::AcceptOpen);
}

void ShowLessonMessage(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(message), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace catena
