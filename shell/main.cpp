// Catena: the windowed program. It starts on the title card; the forms lead on from there.
#include <QApplication>

#include "shell/qt/form_fonts.h"
#include "shell/qt/program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Catena");
    QApplication::setApplicationVersion("1.00");
    catena::InstallFormFonts();

    catena::Program program;
    program.Start();
    return QApplication::exec();
}
