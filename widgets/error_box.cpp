#include "error_box.h"

#include "errors.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace sorbix {
namespace {

// For an exception that is not one of ours and carries no message at all.
constexpr const char* UnknownErrorMessage = "Unknown error";

// Over the active window; the progress window may still count as active for a moment after a
// run that failed has hidden it, and a box centred over a hidden window is lost to the user.
QWidget* BoxParent() {
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

void ShowStopBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    BoxParent());
    box.exec();
}

// The program's own messages in the user's language; the run's fixed texts, which carry no
// template, stay as they are in every language.
std::string ShownMessage(const ProgramError& error) {
    const std::optional<MessageTemplate>& message = error.Template();
    if (!message)
        return error.what();
    const QString translated = QCoreApplication::translate(message->context, message->text);
    return Filled(translated.toStdString(), error.Values());
}

ErrorBoxPresenter& Presenter() {
    static ErrorBoxPresenter presenter = ShowStopBox;
    return presenter;
}

} // namespace

void ShowErrorBox(const std::string& message) {
    Presenter()(QString::fromStdString(ErrorBoxText(message)));
}

void SetErrorBoxPresenter(ErrorBoxPresenter presenter) {
    Presenter() = presenter ? std::move(presenter) : ErrorBoxPresenter(ShowStopBox);
}

void RunHandler(const std::function<void()>& body) noexcept {
    try {
        body();
    } catch (const ProgramError& error) {
        ShowErrorBox(ShownMessage(error));
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    } catch (...) {
        ShowErrorBox(UnknownErrorMessage);
    }
}

} // namespace sorbix
