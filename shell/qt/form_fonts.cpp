#include "shell/qt/form_fonts.h"

#include <QApplication>
#include "shell/qt/qt_text.h"

namespace catena {

void InstallFormFonts() {
    // The forms were designed for these Windows families; the Liberation fonts have the same
    // metrics as their usual Windows stand-ins, so the designed captions keep their fit.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    // The runtime's default font, for which every layout was drawn up.
    QFont standard("MS Sans Serif", 8);
    standard.setStyleHint(QFont::SansSerif);
    QApplication::setFont(standard);
}

QFont FormFont(const FontSpec& design, const QFont& base) {
    QFont font = base;
    if (!design.family.empty()) {
        font.setFamily(ToQString(design.family));
    }
    if (design.points > 0) {
        font.setPointSizeF(design.points);
    }
    font.setBold(design.bold);
    return font;
}

}  // namespace catena
