#include "Sorbix_main.h"
#include "data_file_opening.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    sorbix::PrepareApplication(application, sorbix::SystemLanguage());
    const sorbix::ProgramWindows windows;
    sorbix::OpenCommandLineDataFile(*Form1->Memo1, QCoreApplication::arguments(), Form1->Units());
    return QApplication::exec();
}
