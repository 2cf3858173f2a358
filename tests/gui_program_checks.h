#pragma once

#include "Sorbix_graf.h"
#include "Sorbix_little.h"
#include "Sorbix_main.h"
#include "data_box.h"

#include <QAccessible>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>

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

// Thirty noisy points whose squares search takes about fifty thousand criterion evaluations,
// so that it pumps messages thousands of times: long enough to be interrupted, or to be tried
// while the windows are locked.
inline const QString NoisyData = QStringLiteral(
    "5.684 1.2589\n13.303 2.4655\n7.000 1.5073\n8.843 1.7524\n17.929 3.0969\n12.843 2.4700\n"
    "9.240 1.9236\n3.572 0.8051\n2.316 0.5461\n2.939 0.6667\n16.661 3.0682\n1.996 0.4711\n"
    "16.861 2.9927\n15.142 2.7437\n3.119 0.6903\n6.209 1.3515\n9.263 1.9307\n17.882 3.1062\n"
    "8.697 1.7315\n11.695 2.2897\n11.727 2.2235\n12.247 2.3061\n16.828 3.0147\n2.031 0.4819\n"
    "18.883 3.2564\n18.595 3.2110\n10.690 2.1229\n15.820 2.8098\n0.791 0.1829\n7.728 1.6350\n");

// Runs the calculation on the text; with interrupt, the progress window's button is clicked
// as soon as the run lets a click through. While locked is called at that moment, with the
// windows locked.
inline void RunOnText(const QString& text, bool interrupt = false,
                      const std::function<void()>& whileLocked = {}) {
    Form1->Memo1->setPlainText(text);
    QTimer clicker;
    clicker.setInterval(0);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (!Form3->isVisible())
            return;
        clicker.stop();
        if (whileLocked)
            whileLocked();
        if (interrupt)
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    });
    if (interrupt || whileLocked)
        clicker.start();
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

// What assistive technology reads of the object.
inline QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QStringLiteral("no interface");
}

} // namespace sorbix::testing
