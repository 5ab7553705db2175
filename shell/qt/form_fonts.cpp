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

QFont FormFont(const FontSpec& spec, const QFont& base) {
    QFont font = base;
    if (!spec.family.empty()) {
        font.setFamily(ToQString(spec.family));
    }
    if (spec.points > 0) {
        font.setPointSizeF(spec.points);
    }
    font.setBold(spec.bold);
    return font;
}

}  // namespace catena
