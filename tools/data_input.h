#pragma once

#include "column_choice.h"
#include "table_import.h"

#include <optional>
#include <string>

namespace sorbix {

// The data text that a command-line argument names: standard input for "-", else the file of
// that name (UTF-8). Read, bounded, decoded and refused as the desktop program reads a data
// file: a refusal raises ProgramError with the desktop's message, naming the argument.
std::string ReadDataArgument(const std::string& argument);

// The same, then imported as the desktop program imports a file it opens: a data text as it
// is, a table as its C and G pairs. Where the desktop would ask which columns are C and G (more
// than two numeric columns), `columns` (`--columns A,B`) says it, and without it the file ends
// in an error that tells how to choose. With `columns` the file is read as a table whatever it
// holds.
ImportedText ImportedDataArgument(const std::string& argument,
                                  const std::optional<ColumnRequest>& columns);

} // namespace sorbix
