/*
 * Starts the program in one of two ways. A figure command draws its figure with no window and
 * returns its result as the exit code. Otherwise the program's windows are built, a data file
 * named on the command line is opened and the event loop runs.
 */
#include "Sorbix_main.h"
#include "data_file_opening.h"
#include "figure_command.h"
#include "parent_console.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (sorbix::IsFigureCommand(argc, argv)) {
        // A figure is drawn without a window, so without a display too.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        sorbix::UseParentConsole();
        QApplication application(argc, argv);
        sorbix::PrepareApplication(application, sorbix::SystemLanguage());
        return sorbix::RunFigureCommand(QCoreApplication::arguments());
    }
    QApplication application(argc, argv);
    sorbix::PrepareApplication(application, sorbix::SystemLanguage());
    const sorbix::ProgramWindows windows;
    sorbix::OpenCommandLineDataFile(*Form1->Memo1, QCoreApplication::arguments(), Form1->Units());
    return QApplication::exec();
}
