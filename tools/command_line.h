#pragma once

#include <string>
#include <vector>

namespace sorbix {

// The program's arguments in UTF-8, its name first, as the rest of the tool takes every text.
// On Windows they come from the wide command line: the narrow one holds them in the ANSI code
// page, which loses every character outside it (a Greek name under code page 1251 turns into
// question marks) and would put a Cyrillic one into the output in 1251 bytes. Elsewhere they
// are the bytes given.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Standard input and output carry bytes as they are: the output's line ends are "\n" on every
// system, and standard input may hold a data file in any encoding.
void UseBinaryStandardStreams();

} // namespace sorbix
