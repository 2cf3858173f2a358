#pragma once

#include <stdexcept>
#include <string>

namespace sorbix {

// The one kind of error the program raises: it carries the text the error box shows.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message) : std::runtime_error(message) {}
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
