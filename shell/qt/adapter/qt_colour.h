// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's colours are red, green and blue bytes; Qt's are QColor.
#pragma once

#include <QColor>

#include "shell/values.h"

namespace catena {

inline QColor ToQColor(Colour colour) {
    return QColor(colour.r, colour.g, colour.b);
}

}  // namespace catena
