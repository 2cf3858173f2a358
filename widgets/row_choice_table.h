#pragma once

#include <QTableWidget>

namespace sorbix {

// A table to read and to choose a row from, by the mouse or the arrow keys: its cells are not
// edited and a whole row is chosen at a time. It shows all its rows, for the window around it
// to scroll, and is as wide as its columns where there is room, else it scrolls them itself.
// One column may hold a check box in each row, which a click or Space ticks. Copying is left to
// the window around it.
class RowChoiceTable : public QTableWidget {
    Q_OBJECT
public:
    explicit RowChoiceTable(QWidget* parent = nullptr);

    // The column whose check boxes Space ticks in the current row; none when negative.
    void SetCheckColumn(int column) { checkColumn_ = column; }
    // Takes the size of the contents, once they are filled in.
    void FitToContents();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitHeight();

    int checkColumn_ = -1;
    QSize contents_; // of all the columns and rows, with the header and the frame
};

} // namespace sorbix
