#include "Sorbix_main.h"

#include "Sorbix_about.h"
#include "Sorbix_figure.h"
#include "Sorbix_graf.h"
#include "Sorbix_help.h"
#include "Sorbix_little.h"
#include "Sorbix_report.h"
#include "calculation_run.h"
#include "data_box.h"
#include "data_error_line.h"
#include "data_file_opening.h"
#include "desktop_window_layer.h"
#include "error_box.h"
#include "fonts.h"
#include "language.h"
#include "number_label.h"
#include "pictures.h"
#include "result_copying.h"
#include "startup.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <clocale>
#include <optional>

TForm1* Form1 = nullptr;
sorbix::CalculationState Calculation;

namespace {

using sorbix::Cell;

// Captions of the grid's columns (one per method) and rows (one per quantity); they also
// describe the result cells to assistive technology. The letters of the two constants are the
// same in every language.
constexpr const char* ColumnCaptions[] = {
    QT_TRANSLATE_NOOP("TForm1", "Метод наим. квадратов"),
    QT_TRANSLATE_NOOP("TForm1", "Подбор по критерию Чебышева"),
    QT_TRANSLATE_NOOP("TForm1", "Подбор по квадратам отклонений")};
constexpr const char* ConstantLetters[] = {"К", "Г"};
constexpr const char* CriterionCaptions[] = {QT_TRANSLATE_NOOP("TForm1", "Критерий Чебышева"),
                                             QT_TRANSLATE_NOOP("TForm1", "Сумма квадратов ошибок")};

QString ColumnCaption(int column) {
    return QCoreApplication::translate("TForm1", ColumnCaptions[column]);
}

QString RowCaption(int row) {
    return row < 2 ? QString::fromUtf8(ConstantLetters[row])
                   : QCoreApplication::translate("TForm1", CriterionCaptions[row - 2]);
}

// The result grid. Every cell is a label of 70 × 13 in a lowered box of 70 × 25 whose top
// lies 6 pixels above the label's.
constexpr int ColumnLeft[] = {21, 105, 185};
constexpr int RowLabelTop[] = {54, 86, 118, 150};
constexpr int CellWidth = 70;
constexpr int CellHeight = 13;
constexpr int CellBoxHeight = 25;
constexpr int CellBoxAbove = 6;

struct GridCell {
    Cell cell;
    const char* box;
};
constexpr GridCell ResultGrid[4][3] = {
    {{Cell::Label3, "Bevel1"}, {Cell::Label11, "Bevel2"}, {Cell::Label16, "Bevel10"}},
    {{Cell::Label4, "Bevel3"}, {Cell::Label12, "Bevel8"}, {Cell::Label17, "Bevel13"}},
    {{Cell::Label5, "Bevel4"}, {Cell::Label13, "Bevel7"}, {Cell::Label18, "Bevel12"}},
    {{Cell::Label6, "Bevel5"}, {Cell::Label14, "Bevel6"}, {Cell::Label19, "Bevel11"}},
};

template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A lowered box is a sunken panel; a raised frame is a raised box, drawn as an etched ridge.
QFrame* Bevel(QFrame::Shape shape, QFrame::Shadow shadow, const char* name, QWidget* parent) {
    auto* bevel = Named(new QFrame(parent), name);
    bevel->setFrameShape(shape);
    bevel->setFrameShadow(shadow);
    return bevel;
}

// A caption centred over the width it was given, wrapped over as many lines as that needs;
// the text starts at the label's top.
QLabel* WrappedCaption(const QString& text, const char* name, QWidget* parent) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void PlaceSizedToText(QLabel* label, int left, int top) {
    label->move(left, top);
    label->adjustSize();
}

void PlaceWithTextHeight(QLabel* label, int left, int top, int width) {
    label->setGeometry(left, top, width, label->heightForWidth(width));
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    // Set before the controls exist, the font need not be passed on to each of them afterwards.
    setFont(sorbix::SansSerifFont(11));
    Button1 = Named(new QPushButton(tr("Расчет"), this), "Button1");
    Memo1 = Named(new sorbix::DataBox(this), "Memo1");
    Button2 = Named(new QPushButton(tr("О..."), this), "Button2");
    Button3 = Named(new QPushButton(tr("Help"), this), "Button3");
    Button4 = Named(new QPushButton(tr("Отчет..."), this), "Button4");
    Image1 = Named(new QLabel(this), "Image1");
    Bevel9 = Bevel(QFrame::Box, QFrame::Raised, "Bevel9", this);
    Label1 = WrappedCaption(ColumnCaption(0), "Label1", this);
    Label2 = WrappedCaption(ColumnCaption(1), "Label2", this);
    Label15 = WrappedCaption(ColumnCaption(2), "Label15", this);
    Label7 = Named(new QLabel(RowCaption(0), this), "Label7");
    Label8 = Named(new QLabel(RowCaption(1), this), "Label8");
    Label9 = WrappedCaption(RowCaption(2), "Label9", this);
    Label10 = WrappedCaption(RowCaption(3), "Label10", this);
    setWindowTitle(QStringLiteral("Sorbix"));
    Memo1->setFont(sorbix::MonospaceFont(16));
    Memo1->setAccessibleName(tr("Данные: C и G через пробел, по паре в строке"));
    // Until a file is opened, whose note then takes its place.
    Memo1->setToolTip(tr("Пары C и G через пробел, по паре в строке.\n"
                         "Файл с данными (текст, CSV) можно перетащить сюда\n"
                         "или открыть программой: sorbix ФАЙЛ, «Открыть с помощью»."));
    Image1->setPixmap(sorbix::FormulaPicture(sorbix::CurrentLanguage(), devicePixelRatioF()));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(
        tr("G = Г*К*C/(1+К*C); линии графика: черная - метод наим. квадратов, "
           "синяя - по Чебышеву, зеленая - по квадратам отклонений"));
    Button1->setEnabled(false);
    setAcceptDrops(true);
    sorbix::OpenDataFilesDroppedOn(*Memo1, units_);
    CreateResultGrid();
    PlaceControls();
    SetTabOrder();
    ConnectHandlers();
    FormCreate();
}

// Each cell is created with its box and placed by the grid's table above.
void TForm1::CreateResultGrid() {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const GridCell& place = ResultGrid[row][column];
            const int left = ColumnLeft[column];
            const int top = RowLabelTop[row];
            Bevel(QFrame::Panel, QFrame::Sunken, place.box, this)
                ->setGeometry(left, top - CellBoxAbove, CellWidth, CellBoxHeight);
            auto* label = Named(new sorbix::NumberLabel(this), sorbix::CellName(place.cell));
            label->setGeometry(left, top, CellWidth, CellHeight);
            label->setAlignment(Qt::AlignCenter);
            // Its name stays the number it shows, as any label's; the description says
            // which quantity of which method that number is.
            label->setAccessibleDescription(RowCaption(row) + QStringLiteral(", ") +
                                            ColumnCaption(column));
            cells_[static_cast<std::size_t>(place.cell)] = label;
        }
}

// Every control at the position and size of the design: left, top, width, height in the
// client area. The result grid is placed by its own table as it is created.
void TForm1::PlaceControls() {
    setFixedSize(579, 216);
    move(263, 117);

    Button1->setGeometry(276, 12, 65, 25);
    Memo1->setGeometry(364, 4, 209, 205);
    Button2->setGeometry(252, 184, 50, 28);
    Button3->setGeometry(308, 184, 50, 28);
    Image1->setGeometry(4, 180, 241, 33);
    Bevel9->setGeometry(0, 0, 361, 177);
    // The report's button is an addition to the design. It stands in the frame's one empty
    // place, right of the captions К and Г and midway between them, under "Расчет": beside the
    // two constants whose report it opens, and covering nothing.
    Button4->setGeometry(294, 66, 58, 25);
    Bevel9->lower(); // beneath the controls it frames, so that it never takes their clicks

    Label1->setGeometry(24, 12, 69, 29);
    Label2->setGeometry(105, 8, 76, 340); // taller than the window; only its top carries text
    Label15->setGeometry(181, 9, 76, 44);
    PlaceSizedToText(Label7, 280, 56);
    PlaceSizedToText(Label8, 280, 88);
    PlaceWithTextHeight(Label9, 272, 108, 54);
    PlaceWithTextHeight(Label10, 266, 144, 90);
}

// The column stores are plain lists, not controls, so the data box and the buttons are all the
// tab order holds. The report's button, an addition, follows the data box, where it is the next
// step after the data; the calculate button stays first, so that it still takes the focus at
// start-up once a file has filled the box.
void TForm1::SetTabOrder() {
    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Button4);
    setTabOrder(Button4, Button2);
    setTabOrder(Button2, Button3);
}

void TForm1::ConnectHandlers() {
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm1::Memo1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
}

sorbix::LineList& TForm1::DataLines() {
    return Memo1->Lines();
}

void TForm1::SetCellText(Cell cell, const std::string& text) {
    CellLabel(cell)->setText(QString::fromStdString(text));
}

QLabel* TForm1::CellLabel(Cell cell) const {
    return cells_[static_cast<std::size_t>(cell)];
}

sorbix::ResultGrid TForm1::ResultGridControls() const {
    sorbix::ResultGrid grid{
        Bevel9, {Label1, Label2, Label15}, {Label7, Label8, Label9, Label10}, {}};
    for (const auto& row : ResultGrid) {
        QList<const QLabel*> cells;
        for (const GridCell& place : row)
            cells << CellLabel(place.cell);
        grid.rows << cells;
    }
    return grid;
}

// Numbers are read and written with "." whatever the regional settings say.
void TForm1::FormCreate() {
    sorbix::RunHandler([] {
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(QLocale::c());
        Calculation.ConcMax = 3.0;
        Calculation.AdsMax = 0.46;
    });
}

void TForm1::Memo1Change() {
    sorbix::RunHandler([this] { Button1->setEnabled(true); });
}

// A run that ends in an error has no report; the report window, if open, says so while the
// error box is up. Behind the box, the data box shows the line that a data error was raised for.
void TForm1::Button1Click() {
    sorbix::RunHandler([this] {
        sorbix::DesktopWindowLayer windows(*this, *Form2, *Form3);
        sorbix::RunStatistics statistics;
        lastRun_ = sorbix::FailedRun{};
        try {
            sorbix::RunCalculation(Calculation, windows, statistics);
        } catch (const std::exception& error) {
            ShowReportIfOpen();
            SelectLineOfDataError(error.what());
            throw;
        } catch (...) {
            ShowReportIfOpen();
            throw;
        }
        lastRun_ = sorbix::report::ReportInputOfRun(Calculation, statistics);
        ShowReportIfOpen();
    });
}

void TForm1::Button2Click() {
    sorbix::RunHandler([] { AboutBox->exec(); });
}

void TForm1::Button3Click() {
    sorbix::RunHandler([] { Form4->ShowInFront(); });
}

void TForm1::Button4Click() {
    sorbix::RunHandler([this] {
        if (!reportWindow_)
            reportWindow_ = new TForm5(units_, this);
        reportWindow_->ShowRun(lastRun_, MethodCaptions());
        reportWindow_->ShowInFront();
    });
}

QStringList TForm1::MethodCaptions() const {
    return {Label1->text(), Label2->text(), Label15->text()};
}

void TForm1::SelectLineOfDataError(const std::string& message) {
    if (const std::optional<int> line = sorbix::LineOfDataError(DataLines(), message)) {
        Memo1->SelectLine(*line);
        Memo1->setFocus();
    }
}

// The figure window, opened from the report, follows the runs too, with the report's points
// left out where they are of the same points.
void TForm1::ShowReportIfOpen() {
    if (reportWindow_ && reportWindow_->isVisible())
        reportWindow_->ShowRun(lastRun_, MethodCaptions());
    if (TForm6* figure = reportWindow_ ? reportWindow_->FigureWindow() : nullptr;
        figure && figure->isVisible())
        figure->ShowRun(lastRun_, reportWindow_->LeftOutFor(lastRun_));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    sorbix::RunHandler([&] { sorbix::AcceptDataFileDrag(*event); });
}

void TForm1::dropEvent(QDropEvent* event) {
    sorbix::RunHandler([&] { sorbix::DropDataFile(*Memo1, *event, units_); });
}

// Closing the main window ends the program with all its windows. While a run is in progress
// the window is locked and takes no close request, as it takes no other input.
void TForm1::closeEvent(QCloseEvent* event) {
    sorbix::RunHandler([this, event] {
        if (isEnabled())
            sorbix::EndProgram();
        else
            event->ignore();
    });
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    sorbix::RunHandler(
        [this, event] { sorbix::OfferResultCopying(*this, ResultGridControls(), *event); });
}

// The data box takes its own Ctrl+C; the buttons pass the keys they do not use on to here.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (sorbix::IsCopyResultsKey(*event))
        sorbix::RunHandler([this] { sorbix::CopyResults(ResultGridControls()); });
    else
        QWidget::keyPressEvent(event);
}
