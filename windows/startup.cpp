#include "startup.h"

#include "Sorbix_about.h"
#include "Sorbix_graf.h"
#include "Sorbix_help.h"
#include "Sorbix_little.h"
#include "Sorbix_main.h"
#include "error_box.h"
#include "extended_precision.h"
#include "language.h"
#include "pictures.h"

#include <QApplication>
#include <utility>

namespace sorbix {
namespace {

bool programEnding = false;

// The pointer is cleared first so that nothing reaches a window while it is being destroyed.
template <typename Window> void DestroyWindow(Window*& window) {
    delete std::exchange(window, nullptr);
}

} // namespace

void PrepareApplication(QApplication& application, Language language) {
    EnsureExtendedPrecision();
    application.setApplicationName(QStringLiteral("Sorbix"));
    // Lets a desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sorbix.Sorbix"));
    // Every window shows the application's icon unless it has its own.
    application.setWindowIcon(ProgramIcon());
    application.setQuitOnLastWindowClosed(false);
    RunHandler([language] { UseLanguage(language); });
}

ProgramWindows::ProgramWindows() {
    programEnding = false;
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form2->show();
    Form1->show();
}

// In the reverse order of the windows' places in the program, whichever were built.
ProgramWindows::~ProgramWindows() {
    Form4.Destroy();
    Form3.Destroy();
    DestroyWindow(Form2);
    AboutBox.Destroy();
    DestroyWindow(Form1);
}

void EndProgram() {
    programEnding = true;
    QCoreApplication::exit(0);
}

bool ProgramIsEnding() {
    return programEnding;
}

} // namespace sorbix
