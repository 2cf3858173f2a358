#pragma once

#include "language.h"

class QApplication;

namespace sorbix {

// Sets the full precision the calculation needs, names the application, puts its texts into
// `language` and lets only the main window end the program: the graph window refuses to close,
// so "quit when the last window closes" would never come.
void PrepareApplication(QApplication& application, Language language);

// The five windows of the program, created in their fixed order (Form1, AboutBox, Form2, Form3,
// Form4) and set into their global pointers. The graph window is on the screen from its
// creation and the main window is shown last; the other three wait until asked for. They
// live as long as this object, which the program keeps for the whole process.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;
};

// Ends the message loop and with it the program and all its windows, without asking them.
void EndProgram();

// True once EndProgram has been called for the current windows.
bool ProgramIsEnding();

} // namespace sorbix
