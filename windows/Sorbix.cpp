#include "startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    sorbix::PrepareApplication(application);
    const sorbix::ProgramWindows windows;
    return QApplication::exec();
}
