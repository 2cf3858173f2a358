#pragma once

#include "window_on_demand.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box, shown modally from the main window. OK, Enter and the close box close it;
// Esc does not, as the box has no cancel button.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Label1;
    QFrame* Bevel1;
    QLabel* Label3;
    QPushButton* Button1;

    // OK: closes the box; the modal wait ends with the cancel result.
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern sorbix::WindowOnDemand<TAboutBox> AboutBox;
