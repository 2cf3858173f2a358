#include "Sorbix_about.h"

#include "error_box.h"
#include "fonts.h"
#include "pictures.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <utility>

sorbix::WindowOnDemand<TAboutBox> AboutBox;

namespace {

// A frame drawn as a groove: a lowered outer edge around a raised inner one.
QFrame* NewGroove(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setLineWidth(1);
    return frame;
}

// The version stands on one line; where the stand-in font is wider than the design's, its
// label grows to both sides alike so that the text stays whole and centred.
void WidenAboutItsCentre(QLabel* label) {
    const int missing = label->fontMetrics().horizontalAdvance(label->text()) - label->width();
    if (missing > 0)
        label->setGeometry(label->geometry().adjusted(-(missing + 1) / 2, 0, missing / 2, 0));
}

QLabel* NewCentredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Panel1(NewGroove(this)), ProgramIcon(new QLabel(Panel1)),
      ProductName(NewCentredLabel(tr("SORBIX   - расчет параметров изотермы"), Panel1)),
      Version(new QLabel(tr("Версия 1.03"), Panel1)),
      Label1(NewCentredLabel(tr("Лаборатория адсорбции, кафедра физической химии"), Panel1)),
      Bevel1(NewGroove(this)),
      Label3(NewCentredLabel(tr("Программа бесплатна. "
                                "Поставляется как есть, без каких-либо гарантий."),
                             this)),
      Button1(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(tr("Об утилите SORBIX"));
    setFont(sorbix::SansSerifFont(11));
    setModal(true);
    setFixedSize(283, 154);
    move(221, 169);

    const std::pair<QWidget*, const char*> names[] = {
        {Panel1, "Panel1"},   {ProgramIcon, "ProgramIcon"}, {ProductName, "ProductName"},
        {Version, "Version"}, {Label1, "Label1"},           {Bevel1, "Bevel1"},
        {Label3, "Label3"},   {Button1, "Button1"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1StringView(name));

    // left, top, width, height as designed; the four after Panel1 are inside the panel
    Panel1->setGeometry(0, 0, 281, 113);
    ProgramIcon->setGeometry(8, 8, 65, 65);
    ProductName->setGeometry(104, 16, 115, 26);
    Version->setGeometry(136, 56, 61, 13);
    Label1->setGeometry(44, 76, 233, 26);
    Bevel1->setGeometry(0, 114, 233, 39);
    Label3->setGeometry(8, 120, 217, 28);
    Button1->setGeometry(236, 116, 45, 37);
    Version->setAlignment(Qt::AlignCenter);
    WidenAboutItsCentre(Version);

    ProgramIcon->setPixmap(sorbix::AboutEmblem());
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(tr("Эмблема SORBIX"));

    // OK is the only control that takes the focus, and the default: Enter closes the box.
    Button1->setDefault(true);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
}

void TAboutBox::Button1Click() {
    sorbix::RunHandler([this] { reject(); });
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    sorbix::RunHandler([this, event] {
        // The box has no cancel button, so Esc is not a way out of it.
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    });
}
