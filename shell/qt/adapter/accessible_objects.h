// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools are told of the program's own widgets beyond Qt's defaults: a form's
// window is a window, the title document is text, the drawing is a picture, and the caption of
// the explorer's step is text of the drawing, announced when it changes.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace catena {

// Installs the program's accessible objects with Qt's accessibility, once.
void InstallAccessibleObjects();

// The caption of the step that the explorer shows, for assistive tools alone: a child of the
// drawing surface that they see as text beside the drawing, empty while the explorer is off.
class StepCaption final : public QObject {
    Q_OBJECT

  public:
    explicit StepCaption(QWidget& surface);

    const QString& Text() const { return text_; }
    // Tells assistive tools of a new text.
    void SetText(const QString& text);

  private:
    QString text_;
};

}  // namespace catena
