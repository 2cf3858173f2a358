// Opening a file's bytes as the program does, without the disk: decoding, the test whether the
// text is already data, and the import of a table, for the largest texts the program reads
// (1 MiB): one long line, or 100,000 short lines, or both; each either imported or refused.

#include "errors.h"
#include "table_import.h"
#include "text_decoding.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>

namespace sorbix::bench {
namespace {

constexpr std::size_t MiB = 1024 * 1024;

// `piece` repeated up to `size`.
std::string Repeated(const std::string& piece, std::size_t size = MiB) {
    std::string text;
    while (text.size() + piece.size() <= size)
        text += piece;
    return text;
}

// Half a MiB of `row` and its line break, under a header whose three names tell C and G, then
// pairs up to 1 MiB: each column's numbers were once counted over every row.
std::string WideRowAmongPairs(const std::string& piece) {
    const std::string head = "C0;Ce;qe\n1;2;3\n" + Repeated(piece, MiB / 2) + "\n";
    return head + Repeated("0,01;0,52;1\n", MiB - head.size());
}

// A header name of half a MiB, which the guess of the columns reads letter by letter.
std::string LongName(const std::string& letter) {
    const std::string head = Repeated(letter, MiB / 2) + ";Ce;qe\n";
    return head + Repeated("0,5;0,01;0,52\n", MiB - head.size());
}

// Imports as the desktop does, taking the guessed columns; a refusal is an outcome too.
void DecodeAndImport(benchmark::State& bench, const std::string& bytes) {
    std::size_t pairs = 0;
    for (auto _ : bench) {
        const std::optional<std::string> text = DecodeText(bytes);
        try {
            const std::optional<ImportedText> imported = ImportDataText(
                *text, "f", [](const DelimitedTable&, ColumnPair guess) { return guess; });
            pairs = imported && imported->table ? imported->table->pairs : 0;
        } catch (const ProgramError&) {
            pairs = 0;
        }
        benchmark::DoNotOptimize(pairs);
    }
    bench.counters["pairs"] = static_cast<double>(pairs);
    bench.counters["bytes"] = static_cast<double>(bytes.size());
}

// A row of an instrument's table with many columns, all of them on one line.
BENCHMARK_CAPTURE(DecodeAndImport, one_line_of_numbers, Repeated("0,01;0,52;"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DecodeAndImport, one_line_of_words, Repeated("Концентрация Адсорбция "))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DecodeAndImport, one_line_of_digits, Repeated("1"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DecodeAndImport, short_lines_of_pairs, Repeated("0,01;0,52\n"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DecodeAndImport, short_lines_of_words, Repeated("нет;данных\n"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DecodeAndImport, short_lines_windows_1251, Repeated("\xCD\xE5\xF2 1;2\r\n"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Spreadsheets' numbers: quoted thousands, no-break spaces, text columns beside the numbers.
BENCHMARK_CAPTURE(DecodeAndImport, one_line_of_quoted_thousands, Repeated("\"1,000\",0.52,"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DecodeAndImport, short_lines_of_samples_and_thousands,
                  Repeated("АУ-1;12.03.2024;1\xC2\xA0"
                           "250;0,52\n"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DecodeAndImport, wide_row_of_words_among_pairs, WideRowAmongPairs("a;"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DecodeAndImport, wide_row_of_numbers_among_pairs, WideRowAmongPairs("1;"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DecodeAndImport, long_cyrillic_name, LongName("с"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace sorbix::bench

BENCHMARK_MAIN();
