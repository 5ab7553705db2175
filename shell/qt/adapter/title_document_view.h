// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document container of the title card: the title document as a page picture, black text
// on a white page shown from its top-left corner and clipped to the container.
#pragma once

#include <QWidget>

#include "shell/title_document.h"

namespace catena {

class TitleDocumentView : public QWidget {
    Q_OBJECT

  public:
    TitleDocumentView(const TitleDocument& document, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TitleDocument& document_;
};

}  // namespace catena
