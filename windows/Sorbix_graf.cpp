#include "Sorbix_graf.h"

#include "Sorbix_main.h"
#include "error_box.h"
#include "graph_drawing.h"
#include "paint_box.h"
#include "startup.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

TForm2* Form2 = nullptr;

namespace {

// The window's place and the size of its client area as designed. The client size is set
// rather than the outer one because the picture is laid out in client pixels, while the
// frame around it belongs to the window manager and differs between systems: with the
// designed frame (4 pixels at the sides and the bottom, 23 at the top with the caption) the
// outer size is 500 × 293.
constexpr QPoint DesignPosition{39, 273};
constexpr QSize DesignClientSize{492, 266};

int ExecBox(QMessageBox& box) {
    return box.exec();
}

// A request from the window system on the user's behalf (the close box, the system menu,
// Alt+F4) arrives as a spontaneous event; the program's own closing does not, and while the
// program is ending nothing is asked at all.
bool IsUsersCloseRequest(const QCloseEvent& event) {
    return event.spontaneous() && !sorbix::ProgramIsEnding();
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent), PaintBox1(new sorbix::PaintBox(this)), AskConfirmation(ExecBox),
      AskPictureFileName(sorbix::AskPictureFileNameInDialog) {
    setWindowTitle(tr("Sorbix - график"));
    setFont(sorbix::GraphFont());
    move(DesignPosition);
    resize(DesignClientSize);

    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setAccessibleName(tr("график"));
    PaintBox1->setAccessibleDescription(
        tr("Точки и кривые трех методов. Те же числа можно скопировать текстом из "
           "таблицы результатов главного окна: ее контекстное меню или Ctrl+C вне "
           "поля данных"));
    PaintBox1->SetColor(sorbix::PaintBoxColor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PaintBox1);

    PaintBox1->OnPaint = [this](sorbix::Canvas& canvas) { DrawPicture(canvas); };
    PaintBox1->OnClick = [this] { sorbix::RunHandler([this] { PaintBox1Paint(); }); };
}

void TForm2::PaintBox1Paint() {
    PaintBox1->repaint();
}

void TForm2::FormCloseQuery(bool& CanClose) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                    QStringLiteral("This window will close ONLY with main frame"),
                    QMessageBox::Cancel);
    CanClose = AskConfirmation(box) != QMessageBox::Cancel;
}

void TForm2::closeEvent(QCloseEvent* event) {
    if (!IsUsersCloseRequest(*event)) {
        event->accept();
        return;
    }
    // Locked during a run: the window system still delivers its close requests, but a modal
    // question inside the run's message pump would hold the search up.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    bool canClose = false;
    sorbix::RunHandler([this, &canClose] {
        bool CanClose = true;
        FormCloseQuery(CanClose);
        canClose = CanClose;
    });
    event->setAccepted(canClose);
}

void TForm2::contextMenuEvent(QContextMenuEvent* event) {
    sorbix::RunHandler([this, event] {
        sorbix::OfferPictureMenu(
            *this, event->globalPos(), [this] { return Picture(); }, AskPictureFileName);
    });
}

QImage TForm2::Picture() const {
    return PaintBox1->Picture([this](sorbix::Canvas& canvas) { DrawFromState(canvas); });
}

void TForm2::DrawFromState(sorbix::Canvas& canvas) const {
    sorbix::DrawGraph(canvas, Calculation, Tag, PaintBox1->width(), PaintBox1->height());
}

void TForm2::DrawPicture(sorbix::Canvas& canvas) noexcept {
    try {
        DrawFromState(canvas);
        reportedFault_.reset();
    } catch (const std::exception& error) {
        ReportDrawingFault(error.what(), std::current_exception());
    } catch (...) {
        ReportDrawingFault({}, std::current_exception());
    }
}

void TForm2::ReportDrawingFault(const std::string& message, std::exception_ptr fault) {
    if (reportedFault_ == message)
        return;
    reportedFault_ = message;
    // The error box is modal and must not open inside a paint event: it is shown as soon as
    // the event loop is back, by the handler that shows every other error.
    QTimer::singleShot(0, this,
                       [fault] { sorbix::RunHandler([fault] { std::rethrow_exception(fault); }); });
}
