#include "Sorbix_help.h"

#include "close_on_escape.h"
#include "fonts.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

sorbix::WindowOnDemand<TForm4> Form4;

namespace {

// Every line as it stands, spaces included: the text keeps the layout it was typed with,
// trailing spaces and the misprints of the original help among them. It is one text for the
// translator, who may lay it out anew for the box that wraps it.
const char* const HelpText = QT_TRANSLATE_NOOP(
    "TForm4", "   Утилита SORBIX предназначена для расчета констант изотермы\n"
              "мономолекулярной адсорбции по экспериментальным данным.\n"
              "   Создана в связи с тем, что расчет методом наименьших квадратов\n"
              "параметров линеаризированных кривых есть далеко не лучшая идея,\n"
              "с которой мирились в былые времена, когда не было компьютеров,\n"
              "лишь в силу ее простоты.\n"
              "\n"
              "Расчет ведется тремя методами:\n"
              " - методом наименьших квадратом на основании линеаризованной\n"
              "   изотермы в координатах 1/G - 1/C\n"
              " - градиентным методом - критерий согласия - критерий Чебышева\n"
              " - градиентным методом - критерий согласия - сумма квадратов\n"
              "   отклонений расчетных параметров от экспериментальных.\n"
              "\n"
              "   В результате расчетов каждым методом утилита выдает величины\n"
              "констант изотермы, а также ошибки расчета (величину критерия\n"
              "Чебышева и сумму квадратов отклонений), рассчитанные для каждого\n"
              "метода расчета.\n"
              "\n"
              "   Для проведения расчетов необходимо в окошко (по сути это \n"
              "окошко простенького текстового редактора) ввести попарно\n"
              "через пробел экспериментальные значения равновесных \n"
              "концентраций и соответствующих им значений удельной \n"
              "адсорбции, например:\n"
              "0,023 1,3\n"
              "0,051 1,8\n"
              "0,092 2,3\n"
              ". . . . . . . .  и т.д.\n"
              "\n"
              "После чего нажимается кнопка \"Расчет\" и все.");

QPlainTextEdit* NewHelpText(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setAccessibleName(QCoreApplication::translate("TForm4", "Справка"));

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
    Memo1->setPlainText(tr(HelpText));
    sorbix::CloseOnEscape(*this);
}

void TForm4::ShowInFront() {
    // A minimised window comes back in the state it had before, maximised or not.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
