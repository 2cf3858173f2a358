#pragma once

#include "window_on_demand.h"

#include <QWidget>

class QPlainTextEdit;

// The help window with its fixed text; shown without waiting, closing only hides it.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // The help text: read-only, but it can be scrolled and selected.
    QPlainTextEdit* Memo1;

    // Shows the window if hidden and brings it to the front, keeping its scroll position.
    void ShowInFront();
};

extern sorbix::WindowOnDemand<TForm4> Form4;
