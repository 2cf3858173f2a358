#include "errors.h"

namespace sorbix {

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
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

} // namespace sorbix
