// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/extras/save_animation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>
#include <vector>

#include "shell/program/plot_actions.h"
#include "shell/program/plot_texts.h"
#include "shell/qt/drawing/pass_animation.h"

namespace catena {
namespace {

constexpr const char* kSuggestedName = "catena.gif";
constexpr const char* kFilter = "Animazione GIF (*.gif)";
constexpr int kProgressAfterMilliseconds = 500;

}  // namespace

AnimationSaving::AnimationSaving(FormWindow& window, PlotWindow& plot)
    : window_(window), plot_(plot), action_(QString::fromUtf8(kSaveAnimation.text)) {
    action_.setShortcut(
        QKeySequence(QString::fromUtf8(kSaveAnimation.shortcut), QKeySequence::PortableText));
    connect(&action_, &QAction::triggered, this, [this] { SaveAsked(); });
    plot_.AddObserver(*this);
    Follow();
}

AnimationSaving::~AnimationSaving() {
    plot_.RemoveObserver(*this);
}

void AnimationSaving::Follow() {
    action_.setEnabled(!saving_ && HasPassToReplay(plot_.Drawing().Entries()));
}

void AnimationSaving::PassStarted() {
    action_.setEnabled(false);
}

void AnimationSaving::PassEnded() {
    Follow();
}

void AnimationSaving::DrawingCleared() {
    Follow();
}

void AnimationSaving::SaveAsked() {
    if (!action_.isEnabled()) {
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QFileDialog dialog(&window_, QString::fromUtf8(kSaveAnimationTitle),
                       QDir(folder).filePath(kSuggestedName), QString::fromUtf8(kFilter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("gif");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    if (const auto failure = Save(dialog.selectedFiles().constFirst())) {
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), *failure,
                        QMessageBox::Ok, &window_);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
}

std::optional<QString> AnimationSaving::Save(const QString& path) {
    // The drawing as it is now: the events handled while the file is written change nothing of
    // what goes into it.
    const std::vector<DrawingEntry> entries(plot_.Drawing().Entries().begin(),
                                            plot_.Drawing().Entries().end());
    const DrawingSurface& surface = window_.Surface();
    QProgressDialog progress(QString::fromUtf8(kAnimationProgressText),
                             QString::fromUtf8(kCancelText), 0, kSweepSteps, &window_);
    progress.setWindowTitle(QGuiApplication::applicationDisplayName());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(kProgressAfterMilliseconds);
    progress.setAutoClose(false);
    saving_ = true;
    Follow();
    const auto failure = SavePassAnimation(
        {entries, surface.size(), surface.Foreground(), surface.Background()}, path.toStdString(),
        [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            // Until the dialog shows, which takes the user's input from the windows, only
            // repaints and timers run.
            QCoreApplication::processEvents(
                progress.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
            return !progress.wasCanceled();
        });
    saving_ = false;
    Follow();
    if (failure) {
        return QString::fromStdString(*failure);
    }
    return std::nullopt;
}

}  // namespace catena
