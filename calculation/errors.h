#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sorbix {

// A message of the program's own, written in Russian: a whole sentence in which %1, %2, ...
// stand for values filled in when it is raised. The desktop program shows it in the user's
// language, looking it up in `context` among its translations.
struct MessageTemplate {
    const char* context;
    const char* text;
};

// Marks a message for the translation tools, which read it as QT_TRANSLATE_NOOP.
#define SORBIX_TRANSLATABLE(context, text)                                                         \
    ::sorbix::MessageTemplate {                                                                    \
        context, text                                                                              \
    }

// The pattern with each %n replaced by the n-th of the values, in one pass, so that a value
// that itself holds "%2" stays as it is. A %n without a value stays too.
std::string Filled(std::string_view pattern, const std::vector<std::string>& values);

// The one kind of error the program raises: it carries the text the error box shows. One made
// from a message template also carries the template and its values, so that the desktop
// program can show it translated; its text is the Russian one.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message) : std::runtime_error(message) {}
    ProgramError(MessageTemplate message, std::vector<std::string> values)
        : std::runtime_error(Filled(message.text, values)), template_(message),
          values_(std::move(values)) {}

    const std::optional<MessageTemplate>& Template() const { return template_; }
    const std::vector<std::string>& Values() const { return values_; }

private:
    std::optional<MessageTemplate> template_;
    std::vector<std::string> values_;
};

// These texts are shown to the user word for word; keep them exactly as they stand.
namespace messages {
inline constexpr const char* RangeCheck = "Range check error";
inline constexpr const char* DivisionByZero = "Floating point division by zero";
inline constexpr const char* InvalidOperation = "Invalid floating point operation";
inline constexpr const char* Overflow = "Floating point overflow";
} // namespace messages

[[noreturn]] void RaiseRangeCheck();
[[noreturn]] void RaiseListIndexOutOfBounds(int index);
[[noreturn]] void RaiseInvalidNumber(const std::string& text);

// The text the error box shows for a message: a full stop is added when the message's
// last character sorts after "." (so "Range check error." but "List index out of bounds (3)").
std::string ErrorBoxText(const std::string& message);

} // namespace sorbix
