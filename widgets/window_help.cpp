/*
 * Builds a window's small help window and the "?" button that opens it. The button and an F1
 * shortcut on the window both call ShowBeside. ShowBeside titles the help after its window and
 * places it only while it is hidden: it sizes the help to its text and sets it beside the window
 * on that window's screen, so a help already shown stays where the user moved it. In both cases
 * the help is then brought to the front.
 */
#include "window_help.h"

#include "close_on_escape.h"
#include "error_box.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace sorbix {
namespace {

constexpr int TextWidth = 340;

QPushButton* HelpButton(QWidget& window) {
    auto* button = new QPushButton(QStringLiteral("?"), &window);
    button->setObjectName(QStringLiteral("HelpButton"));
    button->setAccessibleDescription(WindowHelp::tr("Справка об этом окне"));
    button->setToolTip(WindowHelp::tr("Справка об этом окне (F1)"));
    // Square, as tall as the button would be, so the "?" takes no more width than height.
    const int side = button->sizeHint().height();
    button->setFixedSize(side, side);
    return button;
}

// Right of the window where the screen has room, else left of it, else over its right edge.
QPoint BesideWindow(const QRect& window, const QSize& help, const QRect& screen) {
    // QRect's right() is its last column, so one past it is the first free one. For example, a
    // window whose right() is 899 puts a 360-wide help at x 900, which fits a screen whose right()
    // is 1919 because 1260 ≤ 1920.
    const QPoint right(window.right() + 1, window.top());
    if (right.x() + help.width() <= screen.right() + 1)
        return right;
    const QPoint left(window.left() - help.width(), window.top());
    if (left.x() >= screen.left())
        return left;
    // Neither side fits, so the help's right edge is laid on the screen's right edge, over the
    // window.
    return {screen.right() + 1 - help.width(), window.top()};
}

} // namespace

WindowHelp::WindowHelp(QWidget& window, const QString& text)
    : QWidget(&window, Qt::Tool), Button(HelpButton(window)), Text(new QLabel(text, this)),
      window_(window) {
    setObjectName(QStringLiteral("WindowHelp"));
    // In the window's font, which Qt does not hand on to a window of its own otherwise.
    setAttribute(Qt::WA_WindowPropagation);
    Text->setWordWrap(true);
    Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Text->setFixedWidth(TextWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    CloseOnEscape(*this);

    connect(Button, &QPushButton::clicked, this, [this] { RunHandler([this] { ShowBeside(); }); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, &window);
    // F1 counts only while this window is the active one, so each window's F1 opens its own help.
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { RunHandler([this] { ShowBeside(); }); });
}

void WindowHelp::ShowBeside() {
    setWindowTitle(window_.windowTitle() + QStringLiteral(" - ") + tr("справка"));
    if (!isVisible()) {
        adjustSize();
        const QScreen* screen = window_.screen();
        // Without a screen the help keeps the position it has.
        if (screen)
            move(BesideWindow(window_.frameGeometry(), frameGeometry().size(),
                              screen->availableGeometry()));
    }
    show();
    raise();
    activateWindow();
}

} // namespace sorbix
