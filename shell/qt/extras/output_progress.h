// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress of an output drawn anew pass by pass: a dialog that shows once it takes more than
// half a second, with a button that stops it, and the windows repainted between passes.
#pragma once

#include <QProgressDialog>
#include <QString>
#include <cstddef>

#include "plot/drawing_model.h"

namespace catena {

class OutputProgress {
  public:
    static constexpr int kShownAfterMilliseconds = 500;

    // Over the parent's window, counting the entries of the drawing.
    OutputProgress(QWidget* parent, const QString& text, std::size_t entries);

    // Told after each pass; false once the user stopped it.
    ReplayedPass Callback();
    bool Stopped() const { return dialog_.wasCanceled(); }
    QProgressDialog& Dialog() { return dialog_; }

  private:
    QProgressDialog dialog_;
};

}  // namespace catena
