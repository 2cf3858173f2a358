#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace sorbix {

// A window's own short help, in a small window beside it: F1 anywhere in the window opens it,
// and so does the "?" button made here for the window to lay out; Escape closes it again. It is
// made hidden with its window, whose child it is, and closing it only hides it.
class WindowHelp final : public QWidget {
    Q_OBJECT
public:
    WindowHelp(QWidget& window, const QString& text);

    QPushButton* Button; // "?"
    QLabel* Text;

    // Shows the help beside its window, or brings it to the front if it is shown already.
    void ShowBeside();

private:
    QWidget& window_;
};

} // namespace sorbix
