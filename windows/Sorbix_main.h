#pragma once

#include "report_sections.h"
#include "state.h"
#include "text_lists.h"
#include "window_layer.h"

#include <QWidget>
#include <array>
#include <string>

class QFrame;
class QLabel;
class QPushButton;
class TForm5;

namespace sorbix {
class DataBox;
struct ResultGrid;
} // namespace sorbix

// The main window: data box, calculate button, result grid, About and Help buttons.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // What the calculation run reads and writes in this window.
    sorbix::LineList& DataLines();
    void SetCellText(sorbix::Cell cell, const std::string& text);
    QLabel* CellLabel(sorbix::Cell cell) const;
    // The result grid's frame, captions and cells, for copying what it shows.
    sorbix::ResultGrid ResultGridControls() const;

    // The column stores the parsing splits the data lines into; never shown.
    sorbix::StringList ListBox1; // concentration texts
    sorbix::StringList ListBox2; // adsorption texts

    QPushButton* Button1; // "Расчет", the calculation run
    sorbix::DataBox* Memo1;
    QPushButton* Button2; // "О...", the About box
    QPushButton* Button3; // "Help", the help window
    QPushButton* Button4; // "Отчет...", the fit report window
    QLabel* Image1;       // the formula and the legend of the graph's curves
    QFrame* Bevel9;       // the frame around the result grid

    // Column captions above the result grid, row captions to its right.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label15;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;

    void FormCreate();
    void Memo1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    // The fit report window; none until it is first opened.
    TForm5* ReportWindow() const { return reportWindow_; }
    // The units of C and G for this session, which the report shows.
    sorbix::SessionUnits& Units() { return units_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // A data file dropped anywhere on the window opens in the data box.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Copying the result grid: its context menu, and Ctrl+C outside the data box.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateResultGrid();
    void PlaceControls();
    void SetTabOrder();
    void ConnectHandlers();
    QStringList MethodCaptions() const;
    void ShowReportIfOpen();
    void SelectLineOfDataError(const std::string& message);

    std::array<QLabel*, 12> cells_{}; // indexed by sorbix::Cell
    sorbix::ReportedRun lastRun_;     // what the report window reports on
    sorbix::SessionUnits units_;
    TForm5* reportWindow_ = nullptr; // made when first opened, so that start-up does not pay
};

extern TForm1* Form1;

// The one calculation state of the program, shared by the run and the graph window.
extern sorbix::CalculationState Calculation;
