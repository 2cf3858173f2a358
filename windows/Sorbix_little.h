#pragma once

#include "window_on_demand.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The progress window: stands on the screen during a run and offers the interrupt button.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    int Tag = 0; // interrupt flag: 1 = stop requested

    // Shows the window at its designed place in front of the others, without waiting.
    void ShowInFront();

    QLabel* Label1;
    QPushButton* Button1;

    // Only raises the flag: the run reads it after its next message pump and ends by itself.
    void Button1Click();

protected:
    // The window goes away only through the run's finish; the user cannot close it.
    void closeEvent(QCloseEvent* event) override;
};

extern sorbix::WindowOnDemand<TForm3> Form3;
