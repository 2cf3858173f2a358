// The least a Qt Widgets program can do: one empty window of the main window's size,
// ended at its first paint. The start-up benchmark measures the program against it.
#include "exit_after_first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(579, 216);
    const sorbix::bench::ExitAfterFirstPaint exitAfterPaint(window);
    window.show();
    return QApplication::exec();
}
