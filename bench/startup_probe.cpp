// The program's own start-up, ended at the main window's first paint.
#include "Sorbix_main.h"
#include "exit_after_first_paint.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    sorbix::PrepareApplication(application, sorbix::SystemLanguage());
    const sorbix::ProgramWindows windows;
    const sorbix::bench::ExitAfterFirstPaint exitAfterPaint(*Form1);
    return QApplication::exec();
}
