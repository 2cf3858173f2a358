/*
 * Builds the program's error texts. Filled replaces %1 to %9 in one left-to-right pass. FilledIn
 * translates a template and each value's form, then fills them in. ProgramError keeps its template
 * and values so that Translated can refill them in another language, while what() holds the
 * template's own text. The Raise helpers throw, and ErrorBoxText adds a full stop for display.
 */
#include "errors.h"

namespace sorbix {
namespace {

// The value that a %n at the position stands for, if one does.
const std::string* Placeholder(std::string_view pattern, std::size_t position,
                               const std::vector<std::string>& values) {
    // Only one digit after % is read, so "%10" is %1 followed by "0". A % that ends the pattern
    // stays as it is.
    if (pattern[position] != '%' || position + 1 == pattern.size())
        return nullptr;
    const char digit = pattern[position + 1];
    // A digit past the values given, such as %3 with two values, gives no value, so the pattern's
    // text is kept.
    if (digit < '1' || digit > '9' || std::size_t(digit - '1') >= values.size())
        return nullptr;
    return &values[std::size_t(digit - '1')];
}

// The templates are written in Russian.
std::string InRussian(const MessageTemplate& message) {
    return message.text;
}

// The message filled in with its values, each in its form, in the language of `translation`.
std::string FilledIn(const MessageTemplate& message, const std::vector<MessageValue>& values,
                     const MessageTranslation& translation) {
    std::vector<std::string> shown;
    for (const MessageValue& value : values)
        shown.push_back(value.form ? Filled(translation(*value.form), {value.text}) : value.text);
    return Filled(translation(message), shown);
}

} // namespace

std::string Filled(std::string_view pattern, const std::vector<std::string>& values) {
    std::string message;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (const std::string* value = Placeholder(pattern, i, values)) {
            message += *value;
            // Skips the digit of the placeholder just filled in.
            ++i;
        } else {
            message += pattern[i];
        }
    }
    return message;
}

ProgramError::ProgramError(MessageTemplate message, const std::vector<MessageValue>& values)
    : std::runtime_error(FilledIn(message, values, InRussian)), template_(message),
      values_(values) {}

std::vector<std::string> ProgramError::Values() const {
    std::vector<std::string> texts;
    for (const MessageValue& value : values_)
        texts.push_back(value.text);
    return texts;
}

std::string ProgramError::Translated(const MessageTranslation& translation) const {
    return template_ ? FilledIn(*template_, values_, translation) : what();
}

void RaiseRangeCheck() {
    throw ProgramError(messages::RangeCheck);
}

void RaiseListIndexOutOfBounds(int index) {
    throw ProgramError("List index out of bounds (" + std::to_string(index) + ")");
}

void RaiseInvalidNumber(const std::string& text) {
    throw ProgramError("'" + text + "' is not a valid floating point value");
}

std::string ErrorBoxText(const std::string& message) {
    // The unsigned comparison puts UTF-8 bytes after ".". So "error" (ends in 'r') gains a full
    // stop, while ")" (0x29) does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

} // namespace sorbix
