// The program's colours are red, green and blue bytes; Qt's are QColor.
#pragma once

#include <QColor>

#include "shell/values.h"

namespace catena {

inline QColor ToQColor(Colour colour) {
    return QColor(colour.r, colour.g, colour.b);
}

}  // namespace catena
