#include "data_input.h"

#include "data_file.h"
#include "errors.h"
#include "table_import.h"

#include <iostream>

namespace sorbix {
namespace {

// What the user is told; %1 is the file's name, %2 its numeric columns, %3 the guessed pair.
// Only the headless tool says it, whose messages are Russian in every language.
constexpr std::string_view ChooseColumnsMessage =
    "В файле «%1» больше двух столбцов чисел (%2): укажите столбцы C и G, например --columns %3";

// "1 «C0», 2 «Ce», 3 «qe»": each numeric column by its number and, where it has one, its name.
std::string NumericColumnList(const DelimitedTable& table) {
    std::string list;
    for (const std::size_t column : table.numericColumns) {
        if (!list.empty())
            list += ", ";
        list += std::to_string(column + 1);
        if (!table.names[column].empty())
            list += " «" + table.names[column] + "»";
    }
    return list;
}

[[noreturn]] void AskForColumns(const DelimitedTable& table, ColumnPair guess,
                                const std::string& name) {
    const std::string example = std::to_string(guess.c + 1) + "," + std::to_string(guess.g + 1);
    throw ProgramError(Filled(ChooseColumnsMessage, {name, NumericColumnList(table), example}));
}

} // namespace

std::string ReadDataArgument(const std::string& argument) {
    if (argument == "-")
        return ReadDataStream(std::cin, argument);
    return ReadDataFile(PathFromUtf8(argument), argument);
}

ImportedText ImportedDataArgument(const std::string& argument,
                                  const std::optional<ColumnRequest>& columns) {
    const std::string text = ReadDataArgument(argument);
    if (columns)
        return ImportColumns(text, argument, *columns);
    return *ImportDataText(text, argument, [&](const DelimitedTable& table, ColumnPair guess) {
        AskForColumns(table, guess, argument);
        return std::optional<ColumnPair>();
    });
}

} // namespace sorbix
