#pragma once

#include "Sorbix_graf.h"
#include "Sorbix_little.h"
#include "Sorbix_main.h"

#include <QString>

namespace sorbix::testing {

// Empty when the program is idle: progress window hidden, interrupt flag clear, main and graph
// windows open to the user.
inline QString IdleProblems() {
    QString problems;
    if (Form3->isVisible())
        problems += QStringLiteral("progress window shown; ");
    if (Form3->Tag != 0)
        problems += QStringLiteral("interrupt flag set; ");
    if (!Form1->isEnabled())
        problems += QStringLiteral("main window locked; ");
    if (!Form2->isEnabled())
        problems += QStringLiteral("graph window locked; ");
    return problems;
}

} // namespace sorbix::testing
