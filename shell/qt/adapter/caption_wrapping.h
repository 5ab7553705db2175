// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions wider than their control break at blanks onto several lines, measured in the
// control's Qt font (the rule itself is the toolkit-free one of shell/caption_wrapping.h).
#pragma once

#include <QFontMetrics>
#include <QString>

namespace catena {

// The caption as the lines that it shows in a control whose text area is width pixels wide,
// joined by '\n'.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width);

}  // namespace catena
