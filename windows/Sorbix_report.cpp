#include "Sorbix_report.h"

#include "close_on_escape.h"
#include "error_box.h"
#include "focus_framed_scroll_area.h"
#include "fonts.h"
#include "residual_plot.h"
#include "window_help.h"
#include "window_help_texts.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* Text(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* Title(const QString& text, QWidget* parent) {
    QLabel* label = Text(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A value is read out by what it shows and described by its row, its column and its part of the
// report, as the result grid's cells are.
QLabel* Value(const QString& text, const QString& description, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleName(text);
    label->setAccessibleDescription(description);
    return label;
}

QGridLayout* SectionGrid(const sorbix::ReportSection& section, QWidget* parent) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const QStringList& header = section.table.header;
    for (qsizetype column = 0; column < header.size(); ++column)
        grid->addWidget(Text(header[column], parent), 0, static_cast<int>(column), Qt::AlignBottom);
    for (qsizetype row = 0; row < section.table.rows.size(); ++row) {
        const QStringList& cells = section.table.rows[row];
        grid->addWidget(Text(cells.value(0), parent), static_cast<int>(row + 1), 0);
        for (qsizetype column = 1; column < cells.size(); ++column) {
            const QString description =
                QStringLiteral("%1, %2 (%3)").arg(cells[0], header.value(column), section.title);
            grid->addWidget(Value(cells[column], description, parent), static_cast<int>(row + 1),
                            static_cast<int>(column));
        }
    }
    grid->setColumnStretch(static_cast<int>(header.size()), 1);
    return grid;
}

void AddSection(QVBoxLayout* layout, const sorbix::ReportSection& section, QWidget* widget) {
    layout->addSpacing(8);
    layout->addWidget(Title(section.title, widget));
    if (!section.table.rows.isEmpty())
        layout->addLayout(SectionGrid(section, widget));
    if (!section.note.isEmpty())
        layout->addWidget(Text(section.note, widget));
}

void AddResidualPlot(QVBoxLayout* layout, const QList<QPointF>& residuals, QWidget* widget) {
    layout->addSpacing(8);
    layout->addWidget(Title(TForm5::tr("Остатки G - G расч. в зависимости от C"), widget));
    auto* plot = new sorbix::ResidualPlot(residuals, widget);
    plot->setObjectName(QStringLiteral("PaintBox1"));
    plot->setAccessibleName(TForm5::tr("график остатков"));
    plot->setAccessibleDescription(
        TForm5::tr("Остатки оптимума по квадратам отклонений в зависимости от C; их числа - "
                   "в таблице остатков ниже"));
    layout->addWidget(plot);
}

QWidget* ContentsWidget(const sorbix::ReportContents& contents) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(Title(contents.heading, widget));
    for (const sorbix::ReportSection& section : contents.sections)
        AddSection(layout, section, widget);
    if (!contents.residuals.isEmpty())
        AddResidualPlot(layout, contents.residuals, widget);
    if (contents.residualTable)
        AddSection(layout, *contents.residualTable, widget);
    layout->addStretch(1);
    return widget;
}

// Tall enough for most of the report, but never taller than 80 % of the screen's free height,
// so that the window opens whole with its buttons on a small or scaled screen; nor wider than
// the screen.
QSize OpeningSize(const QScreen* screen) {
    const QSize designed(640, 720);
    if (!screen)
        return designed;
    const QRect room = screen->availableGeometry();
    return designed.boundedTo(QSize(room.width(), room.height() * 8 / 10));
}

} // namespace

TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Sorbix - отчет"));
    // Set before the controls exist, the font need not be passed on to each of them afterwards.
    setFont(sorbix::SansSerifFont(11));
    scrollArea_ = new sorbix::FocusFramedScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollArea_->setWidgetResizable(true);
    Button1 = new QPushButton(tr("Копировать отчет"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Help = new sorbix::WindowHelp(*this, sorbix::ReportWindowHelp());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Help->Button);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrollArea_);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this,
            [this] { sorbix::RunHandler([this] { CopyReport(); }); });
    sorbix::CloseOnEscape(*this);
    resize(OpeningSize(screen()));
}

void TForm5::ShowRun(const sorbix::ReportedRun& run, const QStringList& methodCaptions) {
    contents_ = sorbix::ReportContentsOf(run, methodCaptions);
    scrollArea_->setWidget(ContentsWidget(contents_)); // the old contents go with it
}

void TForm5::ShowInFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm5::CopyReport() const {
    sorbix::PutOnClipboard(sorbix::ReportText(contents_), sorbix::ReportHtml(contents_));
}

void TForm5::contextMenuEvent(QContextMenuEvent* event) {
    sorbix::RunHandler([this, event] {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString shortcut =
            QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
        menu->addAction(tr("Копировать отчет") + QLatin1Char('\t') + shortcut, this,
                        [this] { sorbix::RunHandler([this] { CopyReport(); }); });
        menu->popup(event->globalPos());
    });
}

void TForm5::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        sorbix::RunHandler([this] { CopyReport(); });
    else
        QWidget::keyPressEvent(event);
}
