// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/caption_wrapping.h"

#include <string_view>

#include "shell/caption_wrapping.h"
#include "shell/qt/adapter/qt_text.h"

namespace catena {

QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    const auto width_of = [&metrics](std::string_view text) {
        return static_cast<double>(metrics.horizontalAdvance(ToQString(text)));
    };
    return ToQString(WrapCaption(ToStdString(caption), width_of, width));
}

}  // namespace catena
