// The least a Qt Widgets program can do: one empty window of the main window's size,
// ended at its first paint. The start-up benchmark measures the program against it.
// With --with-text the window shows one line of text, which is what starting the system's
// fonts costs any program that shows text at all.
#include "exit_after_first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(579, 216);
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0)
        new QLabel(QStringLiteral("Расчет"), &window);
    const sorbix::bench::ExitAfterFirstPaint exitAfterPaint(window);
    window.show();
    return QApplication::exec();
}
