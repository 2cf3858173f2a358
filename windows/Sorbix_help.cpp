#include "Sorbix_help.h"

#include "fonts.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

TForm4* Form4 = nullptr;

namespace {

// Every line as it stands, spaces included: the text keeps the layout it was typed with,
// trailing spaces and the misprints of the original help among them.
const QStringList& HelpLines() {
    static const QStringList lines = {
        QStringLiteral("   Утилита SORBIX предназначена для расчета констант изотермы"),
        QStringLiteral("мономолекулярной адсорбции по экспериментальным данным."),
        QStringLiteral("   Создана в связи с тем, что расчет методом наименьших квадратов"),
        QStringLiteral("параметров линеаризированных кривых есть далеко не лучшая идея,"),
        QStringLiteral("с которой мирились в былые времена, когда не было компьютеров,"),
        QStringLiteral("лишь в силу ее простоты."),
        QString(),
        QStringLiteral("Расчет ведется тремя методами:"),
        QStringLiteral(" - методом наименьших квадратом на основании линеаризованной"),
        QStringLiteral("   изотермы в координатах 1/G - 1/C"),
        QStringLiteral(" - градиентным методом - критерий согласия - критерий Чебышева"),
        QStringLiteral(" - градиентным методом - критерий согласия - сумма квадратов"),
        QStringLiteral("   отклонений расчетных параметров от экспериментальных."),
        QString(),
        QStringLiteral("   В результате расчетов каждым методом утилита выдает величины"),
        QStringLiteral("констант изотермы, а также ошибки расчета (величину критерия"),
        QStringLiteral("Чебышева и сумму квадратов отклонений), рассчитанные для каждого"),
        QStringLiteral("метода расчета."),
        QString(),
        QStringLiteral("   Для проведения расчетов необходимо в окошко (по сути это "),
        QStringLiteral("окошко простенького текстового редактора) ввести попарно"),
        QStringLiteral("через пробел экспериментальные значения равновесных "),
        QStringLiteral("концентраций и соответствующих им значений удельной "),
        QStringLiteral("адсорбции, например:"),
        QStringLiteral("0,023 1,3"),
        QStringLiteral("0,051 1,8"),
        QStringLiteral("0,092 2,3"),
        QStringLiteral(". . . . . . . .  и т.д."),
        QString(),
        QStringLiteral("После чего нажимается кнопка \"Расчет\" и все."),
    };
    return lines;
}

QPlainTextEdit* NewHelpText(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setAccessibleName(QStringLiteral("Справка"));

    // The text lies on the button-face grey, not on the white of an input box.
    QPalette colours = memo->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    memo->setPalette(colours);
    return memo;
}

} // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Sorbix - help"));
    // Set before the text box exists, the font need not be passed on to it afterwards.
    setFont(sorbix::SansSerifFont(11));
    Memo1 = NewHelpText(this);

    // The text box fills the client area (449 × 310 as designed) and follows it on resize.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    resize(449, 310);
    move(200, 108);
    // The text comes once the box has its final font, so that it is laid out only in that one.
    Memo1->setPlainText(HelpLines().join(QLatin1Char('\n')));
}

void TForm4::ShowInFront() {
    // A minimised window comes back in the state it had before, maximised or not.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
