#pragma once

#include "errors.h"

#include <string>

namespace sorbix::testing {

// The message of the ProgramError that `action` raises, or "" when it raises none.
template <typename Action> std::string MessageOf(Action&& action) {
    try {
        action();
    } catch (const ProgramError& error) {
        return error.what();
    }
    return "";
}

inline const std::string InvalidNumber(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

} // namespace sorbix::testing
