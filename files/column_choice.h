#pragma once

#include "delimited_table.h"
#include "errors.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sorbix {

// The two columns of a table that hold C and G, counted from 0.
struct ColumnPair {
    std::size_t c = 0;
    std::size_t g = 1;
    bool operator==(const ColumnPair&) const = default;
};

// The columns that the names point to, among the numeric columns: C by a name such as "C",
// "Ce", "Cр", "conc…", "концентр…" or "p/p0" (not an initial concentration such as "C0"), G by
// "G", "q", "qe", "a", "адсорб…" or "adsorb…", in any case and with units after them ("Ce,
// мг/л", "qe (mg/g)", "q/(mg/g)"). A column that no name points to is the first numeric column
// left.
ColumnPair GuessColumns(const DelimitedTable& table);

// A column as a command line names it: by its number, counted from 1, or else by its name, the
// whole heading or the quantity without its unit ("Ce" for "Ce, мг/л").
struct ColumnSelector {
    std::size_t number = 0; // 0: by name
    std::string name;
};

// `--columns A,B`: the C column, then the G column.
struct ColumnRequest {
    ColumnSelector c;
    ColumnSelector g;
};

// Reads "A,B": two columns separated by one comma, each a number from 1 or a name (spaces
// around them do not count). None when the text is not of that form; a name with a comma in it
// is chosen by its number.
std::optional<ColumnRequest> ParseColumnRequest(std::string_view text);

// The columns the request names in the table. A column that is not there, or one column for
// both, raises ProgramError naming the file.
ColumnPair ResolveColumns(const DelimitedTable& table, const ColumnRequest& request,
                          const std::string& fileName);

// A column as messages name it: «its name», or its number from 1 where it has no name.
MessageValue ColumnLabel(const DelimitedTable& table, std::size_t column);

} // namespace sorbix
