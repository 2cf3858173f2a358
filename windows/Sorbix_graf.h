#pragma once

#include "graph_export.h"

#include <QWidget>
#include <exception>
#include <functional>
#include <optional>
#include <string>

class QImage;
class QMessageBox;

namespace sorbix {
class Canvas;
class PaintBox;
} // namespace sorbix

// The graph window: the data points and the three fitted curves.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    int Tag = 0; // results-ready flag: 1 once a run has finished, then for good

    sorbix::PaintBox* PaintBox1; // the picture; fills the window

    // Draws the whole picture at once onto the visible window (the run's finish, a click).
    void PaintBox1Paint();

    // The window's close question; CanClose comes out false, since its only answer is Cancel.
    void FormCloseQuery(bool& CanClose);

    // Puts the close question's box on the screen and returns the button that answered it.
    // Tests replace it so that nothing waits for a user.
    std::function<int(QMessageBox& box)> AskConfirmation;

    // The picture the window shows, drawn anew at its present size. A drawing fault is
    // thrown to the caller, not reported.
    QImage Picture() const;

    // Asks where the picture is to be saved; tests replace it so that nothing waits for a
    // user.
    sorbix::PictureFileQuestion AskPictureFileName;

protected:
    // Only the user's own requests are asked about and refused; the program's end and Qt's
    // closing of all windows on quitting go through.
    void closeEvent(QCloseEvent* event) override;
    // Copying and saving the picture. A locked window gets no such request.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void DrawFromState(sorbix::Canvas& canvas) const;
    void DrawPicture(sorbix::Canvas& canvas) noexcept;
    void ReportDrawingFault(const std::string& message, std::exception_ptr fault);

    // The message of the last drawing fault reported, until a drawing completes: a fault that
    // lasts is not reported again at every repaint.
    std::optional<std::string> reportedFault_;
};

extern TForm2* Form2;
