#pragma once

#include <functional>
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

// A value of a message, either as it is or in a form of its own that is translated with the
// message, such as a name in the language's quotes ("«%1»", %1 standing for the value).
struct MessageValue {
    MessageValue(std::string text) : text(std::move(text)) {} // NOLINT: a value as it is
    MessageValue(const char* text) : text(text) {}            // NOLINT: a value as it is
    MessageValue(MessageTemplate form, std::string text) : text(std::move(text)), form(form) {}

    std::string text;                    // the value itself
    std::optional<MessageTemplate> form; // none: the value stands as it is
};

// A language's text of a message template.
using MessageTranslation = std::function<std::string(const MessageTemplate& message)>;

// The one kind of error the program raises: it carries the text the error box shows. One made
// from a message template also carries the template and its values, so that the desktop
// program can show it translated; its text is the Russian one.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message) : std::runtime_error(message) {}
    ProgramError(MessageTemplate message, const std::vector<MessageValue>& values);

    const std::optional<MessageTemplate>& Template() const { return template_; }
    // The values themselves, without the forms they stand in.
    std::vector<std::string> Values() const;
    // The message with its template and the values' forms in another language; the text
    // itself for an error without a template.
    std::string Translated(const MessageTranslation& translation) const;

private:
    std::optional<MessageTemplate> template_;
    std::vector<MessageValue> values_;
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
