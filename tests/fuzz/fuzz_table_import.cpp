// Importing a file's text, as the desktop program does when it opens one (taking the guessed
// columns) and as `--columns 1,2` does. Only the program's own errors may come out, and what goes
// into the data box must be what the import says: the text itself when it went in unchanged,
// else one "C G" line per pair, both numbers of the table's decimal sign, which a run reads
// without an error of its reading (but for a number too large for a double) as long as the pairs
// fit the data box; every row of the table is either a pair or a row left out.

#include "errors.h"
#include "run_checks.h"
#include "table_import.h"
#include "text_decoding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace sorbix;

void CheckPairs(const ImportedText& imported, const std::string& text,
                std::vector<std::string>& violations) {
    const ImportSummary& summary = *imported.table;
    const std::optional<DelimitedTable> table = ReadDelimitedTable(text);
    if (!table || table->rows.size() != summary.pairs + summary.rowsLeftOut)
        violations.push_back("the pairs and the rows left out are not the table's rows");
    if (summary.columns.c == summary.columns.g)
        violations.push_back("one column for C and G");
    const std::vector<std::string> lines = SplitIntoLines(imported.text);
    if (lines.size() != summary.pairs || !imported.text.ends_with('\n'))
        violations.push_back("not one line per pair");
    for (const std::string& line : lines) {
        const std::size_t space = line.find(' ');
        if (space == std::string::npos || line.find(' ', space + 1) != std::string::npos ||
            !IsNumber(line.substr(space + 1), summary.decimalSign) ||
            !IsNumber(line.substr(0, space), summary.decimalSign))
            violations.push_back("a line is not two numbers: " + line);
    }
    if (lines.size() <= MaxPoints) {
        const std::optional<std::string> error = DataReadingError(lines);
        if (error && *error != messages::Overflow)
            violations.push_back("the run cannot read the pairs: " + *error);
    }
}

std::vector<std::string> Violations(const std::string& text) {
    std::vector<std::string> violations;
    bool guessed = true;
    try {
        const std::optional<ImportedText> imported =
            ImportDataText(text, "f", [&](const DelimitedTable& table, ColumnPair guess) {
                const auto& numeric = table.numericColumns;
                guessed = guess.c != guess.g &&
                          std::find(numeric.begin(), numeric.end(), guess.c) != numeric.end() &&
                          std::find(numeric.begin(), numeric.end(), guess.g) != numeric.end();
                return std::optional(guess);
            });
        if (!guessed)
            violations.push_back("the guess is not two numeric columns");
        if (imported && !imported->table && imported->text != text)
            violations.push_back("a text that went in unchanged changed");
        if (imported && imported->table)
            CheckPairs(*imported, text, violations);
    } catch (const ProgramError&) {
    }
    try {
        const ImportedText byNumber = ImportColumns(text, "f", *ParseColumnRequest("1,2"));
        CheckPairs(byNumber, text, violations);
    } catch (const ProgramError&) {
    }
    return violations;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> text = DecodeText(bytes);
    if (text)
        testing::AbortOnViolations(Violations(*text), bytes);
    return 0;
}
