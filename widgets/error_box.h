#pragma once

#include <QString>
#include <functional>
#include <string>

namespace sorbix {

// The program's error box: the message with the full-stop rule, a stop icon, one OK button
// and the application's title (its name, "Sorbix") as caption. Modal; the program goes on
// afterwards.
void ShowErrorBox(const std::string& message);

// How the box is put on the screen. Tests replace it so that nothing blocks; the argument is
// the text the box shows (full stop already applied). An empty presenter puts the real box back.
using ErrorBoxPresenter = std::function<void(const QString& text)>;
void SetErrorBoxPresenter(ErrorBoxPresenter presenter);

// Runs the body of an event handler. No exception may cross a Qt frame: whatever the body
// throws ends it here and is shown in the error box, as the platform's default handler would.
void RunHandler(const std::function<void()>& body) noexcept;

} // namespace sorbix
