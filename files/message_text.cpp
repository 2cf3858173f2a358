/*
 * Builds a message by copying the template and putting each value in place of its %1 to %9; any
 * other % (trailing, %0, or a digit past the last value) is copied as written.
 */
#include "message_text.h"

namespace sorbix {
namespace {

// The value that a %n at the position stands for, if one does.
const std::string_view* Placeholder(std::string_view pattern, std::size_t position,
                                    std::initializer_list<std::string_view> values) {
    if (pattern[position] != '%' || position + 1 == pattern.size())
        return nullptr;
    const char digit = pattern[position + 1];
    if (digit < '1' || digit > '9' || std::size_t(digit - '1') >= values.size())
        return nullptr;
    return values.begin() + (digit - '1');
}

} // namespace

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string message;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (const std::string_view* value = Placeholder(pattern, i, values)) {
            message += *value;
            // Skips the digit; the inserted value is not scanned again, so a "%1" inside it stays
            // as text.
            ++i;
        } else {
            message += pattern[i];
        }
    }
    return message;
}

} // namespace sorbix
