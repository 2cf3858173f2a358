#pragma once

#include "language.h"

class QApplication;

namespace sorbix {

// Sets the full precision the calculation needs, names the application, puts its texts into
// `language` and lets only the main window end the program: the graph window refuses to close,
// so "quit when the last window closes" would never come.
void PrepareApplication(QApplication& application, Language language);

// The five windows of the program. The main window (Form1) and the graph window (Form2) are
// created here, set into their global pointers and shown, the graph window first; the About
// box, the progress window and the help window (AboutBox, Form3, Form4) stay hidden until
// asked for, and are built only then. All live as long as this object, which the program keeps
// for the whole process.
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
