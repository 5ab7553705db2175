// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/form_fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include "shell/font_stand_ins.h"
#include "shell/qt/adapter/qt_text.h"

namespace catena {
namespace {

// The family to ask for: the designed one where it is installed, else its stand-in by name.
// Going through the substitution instead would first look the designed family up in vain, and
// each miss makes fontconfig sort every installed font for fallbacks, which start-up pays for.
QString InstalledFamily(const QString& designed) {
    for (const FontStandIn& stand_in : kFontStandIns) {
        if (designed.compare(ToQString(stand_in.designed), Qt::CaseInsensitive) == 0) {
            return QFontDatabase::styles(designed).isEmpty() ? ToQString(stand_in.free) : designed;
        }
    }
    return designed;
}

}  // namespace

void InstallFormFonts() {
    // For any font that is still asked for by its designed family.
    for (const FontStandIn& stand_in : kFontStandIns) {
        QFont::insertSubstitution(ToQString(stand_in.designed), ToQString(stand_in.free));
    }
    QFont standard(InstalledFamily(ToQString(kDefaultFontFamily)));
    standard.setPointSizeF(kDefaultFontPoints);
    standard.setStyleHint(QFont::SansSerif);
    QApplication::setFont(standard);
}

QFont FormFont(const FontSpec& design, const QFont& base) {
    QFont font = base;
    if (!design.family.empty()) {
        font.setFamily(InstalledFamily(ToQString(design.family)));
    }
    if (design.points > 0) {
        font.setPointSizeF(design.points);
    }
    font.setBold(design.bold);
    return font;
}

}  // namespace catena
