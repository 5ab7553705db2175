// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/form_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <array>

#include "shell/qt/adapter/qt_text.h"

namespace catena {
namespace {

// The forms were designed for these Windows families; the Liberation fonts have the same
// metrics as their usual Windows stand-ins, so the designed captions keep their fit.
struct StandIn {
    QLatin1StringView designed;
    QLatin1StringView free;
};
constexpr std::array kStandIns{
    StandIn{QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans")},
    StandIn{QLatin1StringView("Courier New"), QLatin1StringView("Liberation Mono")},
};

// The family to ask for: the designed one where it is installed, else its stand-in by name.
// Going through the substitution instead would first look the designed family up in vain, and
// each miss makes fontconfig sort every installed font for fallbacks, which start-up pays for.
QString InstalledFamily(const QString& designed) {
    for (const StandIn& stand_in : kStandIns) {
        if (designed.compare(stand_in.designed, Qt::CaseInsensitive) == 0) {
            return QFontDatabase::styles(designed).isEmpty() ? QString(stand_in.free) : designed;
        }
    }
    return designed;
}

}  // namespace

void InstallFormFonts() {
    // For any font that is still asked for by its designed family.
    for (const StandIn& stand_in : kStandIns) {
        QFont::insertSubstitution(stand_in.designed, stand_in.free);
    }
    // The runtime's default font, for which every layout was drawn up.
    QFont standard(InstalledFamily("MS Sans Serif"), 8);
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
