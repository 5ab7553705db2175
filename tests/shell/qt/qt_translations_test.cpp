// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts read in Italian once the program's translations are installed, whatever the
// locale the test runs in: the standard buttons of a dialog and a text field's context menu.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "shell/qt/startup/qt_translations.h"
#include "shell/qt/startup/runtime_directory.h"

namespace catena {
namespace {

// A caption as it reads, without its mnemonic marker and shortcut.
QString Reading(const QString& text) {
    return QString(text.split('\t').front()).remove('&');
}

}  // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void DialogButtonsReadInItalian();
    void TextFieldContextMenuReadsInItalian();
};

void QtTranslationsTest::DialogButtonsReadInItalian() {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    QCOMPARE(Reading(buttons.button(QDialogButtonBox::Cancel)->text()), QString("Annulla"));
    QCOMPARE(Reading(buttons.button(QDialogButtonBox::Close)->text()), QString("Chiudi"));
}

void QtTranslationsTest::TextFieldContextMenuReadsInItalian() {
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << Reading(action->text());
        }
    }
    QCOMPARE(texts, (QStringList{"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina",
                                 "Seleziona tutto"}));
}

}  // namespace catena

int main(int argc, char* argv[]) {
    // A locale with no Italian in it: the program's translations do not depend on it.
    qputenv("LC_ALL", "C");
    qputenv("LANGUAGE", "en");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    catena::ProvidePrivateRuntimeDirectory();
    QApplication application(argc, argv);
    catena::InstallQtTranslations(application);
    catena::QtTranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_translations_test.moc"
