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

// Deleting in the reverse order of creation; the pointer is cleared first so that nothing
// reaches a window while it is being destroyed.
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
    AboutBox = new TAboutBox;
    Form2 = new TForm2;
    Form2->show();
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form1->show();
}

ProgramWindows::~ProgramWindows() {
    DestroyWindow(Form4);
    DestroyWindow(Form3);
    DestroyWindow(Form2);
    DestroyWindow(AboutBox);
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
