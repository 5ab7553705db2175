// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/startup/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "catena_version.h"
#include "shell/qt/startup/qt_translations.h"

namespace catena {
namespace {

struct Parser {
    Parser() {
        parser.setApplicationDescription(kDescription);
        // "-platform" is one of Qt's options, not -p -l -a ...; "-v" is still --version.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument("lezione", "La lezione da aprire, un file .catena.",
                                     "[lezione]");
    }
    QCommandLineParser parser;
    const QCommandLineOption help{{"h", "help"}, "Mostra questo aiuto ed esce."};
    const QCommandLineOption version{{"v", "version"}, "Mostra la versione ed esce."};
};

}  // namespace

void AnswerHelpOrVersion(int& argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    Parser command_line;
    // Qt's own options are unknown to this parser; only the two answers matter here.
    command_line.parser.parse(arguments);
    const bool help = command_line.parser.isSet(command_line.help);
    if (!help && !command_line.parser.isSet(command_line.version)) {
        return;
    }
    // An application object without windows, for Qt's translated help ("Uso:", "Opzioni:").
    QCoreApplication application(argc, argv);
    InstallQtTranslations(application);
    if (help) {
        command_line.parser.showHelp(0);
    }
    std::printf("%s %s\n%s", kName, kVersion, kCopyrightAndLicence);
    std::exit(0);
}

void RefuseUnknownOptions(const QCoreApplication& application) {
    Parser command_line;
    command_line.parser.process(application);
}

}  // namespace catena

namespace catena {

std::optional<std::string> LessonOnCommandLine(const QCoreApplication& application) {
    Parser command_line;
    command_line.parser.parse(application.arguments());
    const QStringList lessons = command_line.parser.positionalArguments();
    if (lessons.size() > 1) {
        std::fputs("catena: si apre una sola lezione alla volta.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    if (lessons.isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(lessons.constFirst()).toStdString();
}

}  // namespace catena
