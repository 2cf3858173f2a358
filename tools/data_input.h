#pragma once

#include <string>

namespace sorbix {

// The data text that a command-line argument names: standard input for "-", else the file of
// that name (UTF-8). Read, bounded, decoded and refused as the desktop program reads a data
// file: a refusal raises ProgramError with the desktop's message, naming the argument.
std::string ReadDataArgument(const std::string& argument);

} // namespace sorbix
