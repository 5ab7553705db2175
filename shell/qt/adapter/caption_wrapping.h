// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions wider than their control break at blanks onto several lines. The designed captions
// mark where they want to break with runs of blanks ("Traccia le linee   del II° livello"), so
// a run of two or more blanks separates phrases that stay together on a line where they can.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace catena {

// The caption as the lines that it shows in a control whose text area is width pixels wide,
// joined by '\n'. A caption that fits stays as written. Otherwise a line takes as many whole
// phrases as fit; a phrase wider than the whole width breaks between its words, and a word
// wider than that stands alone on its line. Wrapped lines show single blanks between words; the
// first line keeps the blanks that the caption starts with.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width);

}  // namespace catena
