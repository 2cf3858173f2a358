#include "Sorbix_little.h"

#include "error_box.h"
#include "fonts.h"
#include "startup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

sorbix::WindowOnDemand<TForm3> Form3;

namespace {
// Where the window stands on the screen, the same for every run.
constexpr QPoint DesignedPosition(329, 303);
} // namespace

TForm3::TForm3(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(tr("Позвольте-ка, только подсчитаю..."), this)),
      Button1(new QPushButton(tr("Прерывание затянувшегося расчета"), this)) {
    setWindowTitle(tr("Немножко не трогайте меня"));
    setFont(sorbix::SansSerifFont(11));
    setFixedSize(276, 51);
    move(DesignedPosition);

    // left, top, width, height of the client area, as designed
    Label1->setGeometry(4, 0, 269, 20);
    Button1->setGeometry(36, 24, 209, 25);

    Label1->setFont(sorbix::SansSerifFont(16));
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

// Placed anew each time: a window system may shift a hidden window by its frame when it is
// shown again.
void TForm3::ShowInFront() {
    move(DesignedPosition);
    show();
    raise();
    activateWindow();
}

void TForm3::Button1Click() {
    sorbix::RunHandler([this] { Tag = 1; });
}

void TForm3::closeEvent(QCloseEvent* event) {
    sorbix::RunHandler([event] {
        if (!sorbix::ProgramIsEnding())
            event->ignore();
    });
}
