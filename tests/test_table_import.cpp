// Opening a file that spreadsheets or instruments wrote: the text that is already data, and the
// delimited tables that become one "C G" line per row.
#include "table_import.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace sorbix {
namespace {

using testing::MessageOf;

// The summary an import is expected to report for a delimited table, field by field as
// `ImportSummary` gives it; a case with no table leaves this out altogether.
struct Expected {
    Delimiter delimiter;
    DecimalSign decimalSign;
    // Counts each non-comment line above the data: a title, the names and a units line each add
    // one, so "RatioNamesAboveUnits" (title, names, units) expects 3, and
    // "TitleWithNumbersAboveSpacedColumns" expects 2 without a units line.
    std::size_t headerLines;
    bool unitsLine;
    // Lines beginning with "#" are counted apart from the header even between data rows, as
    // Instrument's "# повтор" shows; a "#" that is only a header cell, as in "#;Ce;qe", is not
    // counted.
    std::size_t commentLines;
    // Zero-based {C, G} indices, while --columns counts from one: "1,3" on Instrument expects {0,
    // 2}, and "2,1" on a two-column text expects {1, 0}, which swaps the pair in each output line.
    ColumnPair columns;
    // The header names of the columns taken, in C, G order and not the file's: empty when the
    // table has no names line.
    std::string cName, gName;
    // `pairs` is the number of "C G" lines produced; `rowsLeftOut` counts data rows dropped for
    // lacking a number in either chosen column, so "RowsWithGaps" keeps 2 of 5 rows and leaves out
    // 3.
    std::size_t pairs, rowsLeftOut;
    // Defaulted so that cases with ten initialisers mean false; only the cases whose names put G
    // before C give true, and columns given by --columns never set it.
    bool swappedByNames = false;
};

// One file and what importing it must give; `result` doubles as the expected error text, which
// `table` being empty and no import returned distinguishes.
struct ImportCase {
    const char* name;
    std::string text;
    const char* columns;                // --columns; none: the desktop, which asks
    std::optional<ColumnPair> question; // the guess it is asked with; none: not asked
    std::string result;                 // the data box's text, or the error's message
    std::optional<Expected> table;      // none: the text went in as it was, or an error
};

// Google Test finds this by argument-dependent lookup and prints only the case name when a
// parameter is reported, instead of a byte dump of the whole struct and its file text.
void PrintTo(const ImportCase& example, std::ostream* out) {
    *out << example.name;
}

// The question takes the guess, as a user who presses OK at once.
std::optional<ImportedText> Import(const ImportCase& example, std::optional<ColumnPair>& asked) {
    // With --columns the import takes that path and never asks, so `asked` stays empty and such
    // cases must expect no question.
    if (example.columns) {
        const std::optional<ColumnRequest> request = ParseColumnRequest(example.columns);
        // Every --columns string in the table is meant to parse; malformed requests are checked on
        // their own in the ColumnRequest test.
        EXPECT_TRUE(request) << example.columns;
        // ImportColumns returns an ImportedText, which converts into the optional this function
        // returns.
        return ImportColumns(example.text, "data.csv", *request);
    }
    // The callback receives the table and the guessed pair; recording the guess and handing it
    // back acts as an immediate OK, while an empty optional would cancel, as the cancellation test
    // shows.
    return ImportDataText(example.text, "data.csv", [&](const DelimitedTable&, ColumnPair guess) {
        asked = guess;
        return std::optional(guess);
    });
}

class TableImport : public ::testing::TestWithParam<ImportCase> {};

// Runs one case and checks either the error text or the imported text and summary.
TEST_P(TableImport, GivesTheDataBoxText) {
    const ImportCase& example = GetParam();
    std::optional<ColumnPair> asked;
    std::optional<ImportedText> imported;
    // MessageOf gives "" when no ProgramError is raised; when one is, `imported` is never assigned
    // and stays empty.
    const std::string error = MessageOf([&] { imported = Import(example, asked); });
    // Checked before branching so that error cases and data texts also prove no question was
    // asked, or that the asked-for one carried the expected guess.
    EXPECT_EQ(asked, example.question);
    // An empty result is treated as an error case; its text must equal the message, and "" matches
    // only if nothing was raised.
    if (!imported) {
        EXPECT_EQ(error, example.result);
        return;
    }
    EXPECT_EQ(imported->text, example.result);
    // An assertion, not an expectation, since the summary is dereferenced next: data texts that go
    // in unchanged return text but no summary.
    ASSERT_EQ(imported->table.has_value(), example.table.has_value());
    if (!example.table)
        return;
    const ImportSummary& summary = *imported->table;
    const Expected& expected = *example.table;
    EXPECT_EQ(summary.delimiter, expected.delimiter);
    EXPECT_EQ(summary.decimalSign, expected.decimalSign);
    EXPECT_EQ(summary.headerLines, expected.headerLines);
    EXPECT_EQ(summary.unitsLine, expected.unitsLine);
    EXPECT_EQ(summary.commentLines, expected.commentLines);
    EXPECT_EQ(summary.columns, expected.columns);
    EXPECT_EQ(summary.cName, expected.cName);
    EXPECT_EQ(summary.gName, expected.gName);
    EXPECT_EQ(summary.pairs, expected.pairs);
    EXPECT_EQ(summary.rowsLeftOut, expected.rowsLeftOut);
    EXPECT_EQ(summary.swappedByNames, expected.swappedByNames);
}

// Short names for the case table; the decimal comma gets its own name because both enums have a
// `Comma` member.
constexpr auto Tab = Delimiter::Tab;
constexpr auto Semicolon = Delimiter::Semicolon;
constexpr auto Comma = Delimiter::Comma;
constexpr auto Spaces = Delimiter::Spaces;
constexpr auto Point = DecimalSign::Point;
constexpr auto DecimalComma = DecimalSign::Comma;

// Concatenates `line` `times` times, used to build 255 and 256 rows around the limit a run reads.
std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// An instrument export shared by several cases: a comment, names, a units line, a second comment
// among the rows, and three numeric columns (C0, Ce, qe), so two header lines and two comment
// lines.
const std::string Instrument = "# Изотерма, образец 5\n"
                               "C0;Ce;qe\n"
                               "ммоль/л;ммоль/л;ммоль/г\n"
                               "0,50;0,01;0,52\n"
                               "# повтор\n"
                               "0,90;0,02;1,12\n"
                               "1,60;0,04;1,55\n";

// The name generator uses each case's name, so every name must be unique and made only of letters,
// digits and underscores, as Google Test requires.
INSTANTIATE_TEST_SUITE_P(
    Files, TableImport,
    ::testing::Values(
        // Data texts go in byte for byte, whatever their line ends, spaces and decimal signs.
        ImportCase{"DataTextUnchanged", "  0,01\t0,52\r\n0.02   1.12  \r\n\r\n0,04 1,55", nullptr,
                   std::nullopt, "  0,01\t0,52\r\n0.02   1.12  \r\n\r\n0,04 1,55", std::nullopt},
        ImportCase{"RussianSpreadsheet", "0,01;0,52\r\n0,02;1,12\r\n", nullptr, std::nullopt,
                   "0,01 0,52\n0,02 1,12\n",
                   Expected{Semicolon, DecimalComma, 0, false, 0, {0, 1}, "", "", 2, 0}},
        ImportCase{"EnglishSpreadsheet", "C,G\n0.01,0.52\n0.02,1.12\n", nullptr, std::nullopt,
                   "0.01 0.52\n0.02 1.12\n",
                   Expected{Comma, Point, 1, false, 0, {0, 1}, "C", "G", 2, 0}},
        ImportCase{
            "TabsWithARussianHeader", "Концентрация\tАдсорбция\n0,01\t0,52\n0,02\t1,12\n", nullptr,
            std::nullopt, "0,01 0,52\n0,02 1,12\n",
            Expected{Tab, DecimalComma, 1, false, 0, {0, 1}, "Концентрация", "Адсорбция", 2, 0}},
        ImportCase{
            "QuotedFields", "\"C, мг/л\";\"G \"\"опыт\"\"\"\n\"0,01\";\"0,52\"\n\"1,5\";2,5\n",
            nullptr, std::nullopt, "0,01 0,52\n1,5 2,5\n",
            Expected{Semicolon, DecimalComma, 1, false, 0, {0, 1}, "C, мг/л", "G \"опыт\"", 2, 0}},
        ImportCase{"QuotedDecimalCommasInAnEnglishFile", "x,y\n3.5,4.5\n\"1,5\",\"2,5\"\n", nullptr,
                   std::nullopt, "3.5 4.5\n",
                   Expected{Comma, Point, 1, false, 0, {0, 1}, "x", "y", 1, 1}},
        ImportCase{"SpacesBetweenColumns", "  C      G\n  0.01   0.52\n  0.02   1.12\n# конец\n",
                   nullptr, std::nullopt, "0.01 0.52\n0.02 1.12\n",
                   Expected{Spaces, Point, 1, false, 1, {0, 1}, "C", "G", 2, 0}},
        ImportCase{"UnitsLineAndComments",
                   "# опыт 3\nC;G\n(мг/л);(мг/г)\n# первая точка\n0,01;0,52\n0,02;1,12\n", nullptr,
                   std::nullopt, "0,01 0,52\n0,02 1,12\n",
                   Expected{Semicolon, DecimalComma, 2, true, 2, {0, 1}, "C", "G", 2, 0}},
        ImportCase{"ThreeColumnsAskedWithTheGuessFromTheNames", Instrument, nullptr,
                   ColumnPair{1, 2}, "0,01 0,52\n0,02 1,12\n0,04 1,55\n",
                   Expected{Semicolon, DecimalComma, 2, true, 2, {1, 2}, "Ce", "qe", 3, 0}},
        ImportCase{"ThreeColumnsByNumber", Instrument, "1,3", std::nullopt,
                   "0,50 0,52\n0,90 1,12\n1,60 1,55\n",
                   Expected{Semicolon, DecimalComma, 2, true, 2, {0, 2}, "C0", "qe", 3, 0}},
        ImportCase{"ThreeColumnsByName", Instrument, " Ce , qe ", std::nullopt,
                   "0,01 0,52\n0,02 1,12\n0,04 1,55\n",
                   Expected{Semicolon, DecimalComma, 2, true, 2, {1, 2}, "Ce", "qe", 3, 0}},
        ImportCase{"ColumnsGivenForATwoColumnDataText", "0,01\t0,52\n0,02\t1,12\n", "2,1",
                   std::nullopt, "0,52 0,01\n1,12 0,02\n",
                   Expected{Tab, DecimalComma, 0, false, 0, {1, 0}, "", "", 2, 0}},
        ImportCase{"ThreeColumnsWithoutNamesGuessTheFirstTwo", "1\t2\t3\n4\t5\t6\n", nullptr,
                   ColumnPair{0, 1}, "1 2\n4 5\n",
                   Expected{Tab, Point, 0, false, 0, {0, 1}, "", "", 2, 0}},
        ImportCase{"RowsWithGaps",
                   "C;G;примечание\n0,01;0,52;\n0,02;;нет\n;1,55;\n0,06;н/д;\n0,08;2,10;ok\n",
                   nullptr, std::nullopt, "0,01 0,52\n0,08 2,10\n",
                   Expected{Semicolon, DecimalComma, 1, false, 0, {0, 1}, "C", "G", 2, 3}},
        ImportCase{"LeadingDecimalCommaOfC", ",5;,25\n1;2\n", nullptr, std::nullopt,
                   ".5 ,25\n1 2\n",
                   Expected{Semicolon, DecimalComma, 0, false, 0, {0, 1}, "", "", 2, 0}},
        ImportCase{"NoNumbers", "Концентрация;Адсорбция\nнет;данных\n", nullptr, std::nullopt,
                   "В файле «data.csv» не найдено пар чисел", std::nullopt},
        ImportCase{"OneNumberPerLine", "1\n2\n3\n", nullptr, std::nullopt,
                   "В файле «data.csv» не найдено пар чисел", std::nullopt},
        ImportCase{"EmptyFile", "", nullptr, std::nullopt,
                   "В файле «data.csv» не найдено пар чисел", std::nullopt},
        ImportCase{"NoPairsInTheChosenColumns", "a;b;c\n1;2;\n3;4;\n", "2,3", std::nullopt,
                   "В столбцах «b» и «c» файла «data.csv» нет пар чисел", std::nullopt},
        ImportCase{"MostPairsARunReads", Repeated("1;2\n", 255), nullptr, std::nullopt,
                   Repeated("1 2\n", 255),
                   Expected{Semicolon, Point, 0, false, 0, {0, 1}, "", "", 255, 0}},
        ImportCase{"MorePairsThanARunReads", Repeated("1;2\n", 256), nullptr, std::nullopt,
                   "В файле «data.csv» больше 255 пар чисел, а расчет читает не больше 255 строк",
                   std::nullopt},
        ImportCase{"NoSuchColumnNumber", Instrument, "1,4", std::nullopt,
                   "В файле «data.csv» нет столбца 4", std::nullopt},
        ImportCase{"NoSuchColumnName", Instrument, "Ce,G", std::nullopt,
                   "В файле «data.csv» нет столбца «G»", std::nullopt},
        ImportCase{"OneColumnForBoth", Instrument, "2,Ce", std::nullopt,
                   "Для C и G выбран один и тот же столбец «Ce» файла «data.csv»", std::nullopt},

        // Two columns whose names say which is which are taken by their names.
        ImportCase{
            "NamesSwapTwoColumns", "q (mg/g);Ce (mg/L)\n0,52;0,01\n1,12;0,02\n", nullptr,
            std::nullopt, "0,01 0,52\n0,02 1,12\n",
            Expected{
                Semicolon, DecimalComma, 1, false, 0, {1, 0}, "Ce (mg/L)", "q (mg/g)", 2, 0, true}},
        ImportCase{"RussianNamesSwapTwoColumns",
                   "Адсорбция, ммоль/г\tКонцентрация, ммоль/л\n0,52\t0,01\n1,12\t0,02\n", nullptr,
                   std::nullopt, "0,01 0,52\n0,02 1,12\n",
                   Expected{Tab,
                            DecimalComma,
                            1,
                            false,
                            0,
                            {1, 0},
                            "Концентрация, ммоль/л",
                            "Адсорбция, ммоль/г",
                            2,
                            0,
                            true}},
        ImportCase{"OneNameTellsBoth", "qe,x\n12.5,0.8\n18.7,2.4\n", nullptr, std::nullopt,
                   "0.8 12.5\n2.4 18.7\n",
                   Expected{Comma, Point, 1, false, 0, {1, 0}, "x", "qe", 2, 0, true}},
        ImportCase{"NamesInTheFilesOrder", "Ce (mg/L),qe (mg/g)\n0.8,12.5\n", nullptr, std::nullopt,
                   "0.8 12.5\n",
                   Expected{Comma, Point, 1, false, 0, {0, 1}, "Ce (mg/L)", "qe (mg/g)", 1, 0}},
        ImportCase{
            "ColumnsGivenAgainstTheNames", "q (mg/g);Ce (mg/L)\n0,52;0,01\n", "1,2", std::nullopt,
            "0,52 0,01\n",
            Expected{Semicolon, DecimalComma, 1, false, 0, {0, 1}, "q (mg/g)", "Ce (mg/L)", 1, 0}},

        // Thousands separators, and the decimal sign decided once for the whole file.
        ImportCase{"ThousandsBesideDecimalPoints",
                   "C (mg/L)\tq (mg/g)\n1,000\t1.21\n2,500\t1.86\n12,000\t2.35\n", nullptr,
                   std::nullopt, "1000 1.21\n2500 1.86\n12000 2.35\n",
                   Expected{Tab, Point, 1, false, 0, {0, 1}, "C (mg/L)", "q (mg/g)", 3, 0}},
        ImportCase{"ThousandsInADataText", "0.5\t1,000\n1.5\t2,000\n", nullptr, std::nullopt,
                   "0.5 1000\n1.5 2000\n", Expected{Tab, Point, 0, false, 0, {0, 1}, "", "", 2, 0}},
        ImportCase{"ThousandsAndMillionsInADataText", "0.5 1,000\n1.5 1,250,000.5\n", nullptr,
                   std::nullopt, "0.5 1000\n1.5 1250000.5\n",
                   Expected{Spaces, Point, 0, false, 0, {0, 1}, "", "", 2, 0}},
        ImportCase{"OneDecimalCommaAmongPoints",
                   "C\tG\n1.21\t1,000\n2.42\t2,000\n3.63\t4,000\n4.84\t0,5\n", nullptr,
                   std::nullopt, "1.21 1000\n2.42 2000\n3.63 4000\n",
                   Expected{Tab, Point, 1, false, 0, {0, 1}, "C", "G", 3, 1}},
        ImportCase{"ThreeDecimalsAfterACommaThatTells", "C;G\n0,125;1,250\n0,250;2,500\n", nullptr,
                   std::nullopt, "0,125 1,250\n0,250 2,500\n",
                   Expected{Semicolon, DecimalComma, 1, false, 0, {0, 1}, "C", "G", 2, 0}},
        ImportCase{"TheDecimalSignLeavesOneColumn", "1,5;2,5\n3.5;x\n4.5;y\n", nullptr,
                   std::nullopt, "В файле «data.csv» не найдено пар чисел", std::nullopt},
        ImportCase{"AColumnOfFewNumbersAmongTwo", "1 0.2\n2 x\n4 y\n", nullptr, std::nullopt,
                   "1 0.2\n", Expected{Spaces, Point, 0, false, 0, {0, 1}, "", "", 1, 2}},
        ImportCase{"OnlyCommasOfThreeDigits", "C;G\n1,000;2,500\n2,000;3,125\n", nullptr,
                   std::nullopt,
                   "В файле «data.csv» запятая в числах вида «1,000» может быть и десятичным "
                   "знаком, и разделителем тысяч: сохраните таблицу без разделителей тысяч или с "
                   "десятичной точкой",
                   std::nullopt},
        ImportCase{"OnlyCommasOfThreeDigitsInADataText", "1 2,500\n2 3,125\n", nullptr,
                   std::nullopt,
                   "В файле «data.csv» запятая в числах вида «2,500» может быть и десятичным "
                   "знаком, и разделителем тысяч: сохраните таблицу без разделителей тысяч или с "
                   "десятичной точкой",
                   std::nullopt},
        ImportCase{
            "NoBreakSpacesOfARussianSpreadsheet",
            "Ce, мг/л;qe, мг/г\n1\u00a0000;12,5\n2\u00a0500;18,7\n12\u00a0500,5;"
            "25\n",
            nullptr, std::nullopt, "1000 12,5\n2500 18,7\n12500,5 25\n",
            Expected{Semicolon, DecimalComma, 1, false, 0, {0, 1}, "Ce, мг/л", "qe, мг/г", 3, 0}},
        ImportCase{"NarrowNoBreakSpaces", "1\u202f000\t0.5\n1\u202f250\t0.75\n", nullptr,
                   std::nullopt, "1000 0.5\n1250 0.75\n",
                   Expected{Tab, Point, 0, false, 0, {0, 1}, "", "", 2, 0}},
        ImportCase{"MisgroupedThousandsAreLeftOut",
                   "C;G\n1\u00a0000;0,5\n10\u00a000;0,6\n2\u00a0500;0,7\n1\u00a0000\u00a00;0,8\n",
                   nullptr, std::nullopt, "1000 0,5\n2500 0,7\n",
                   Expected{Semicolon, DecimalComma, 1, false, 0, {0, 1}, "C", "G", 2, 2}},

        // Quoted decimal commas of a comma-separated file, by the same rule.
        ImportCase{
            "QuotedDecimalCommasOfLibreOffice",
            "\"Ce, мг/л\",\"qe, мг/г\"\n\"0,01\",\"0,52\"\n\"0,02\",\"1,12\"\n", nullptr,
            std::nullopt, "0,01 0,52\n0,02 1,12\n",
            Expected{Comma, DecimalComma, 1, false, 0, {0, 1}, "Ce, мг/л", "qe, мг/г", 2, 0}},
        ImportCase{"QuotedThousandsOfAnEnglishFile",
                   "Ce (mg/L),qe (mg/g)\n\"1,000\",12.5\n\"2,500\",18.7\n", nullptr, std::nullopt,
                   "1000 12.5\n2500 18.7\n",
                   Expected{Comma, Point, 1, false, 0, {0, 1}, "Ce (mg/L)", "qe (mg/g)", 2, 0}},

        // Text columns: sample names, dates and times beside the numbers.
        ImportCase{
            "SampleAndDateColumns",
            "Образец;Дата;Ce, мг/л;qe, мг/г\nА-1;12.03.2024;0,01;0,52\n"
            "А-2;12.03.2024;0,02;1,12\nА-3;13.03.2024;0,04;1,55\n",
            nullptr, std::nullopt, "0,01 0,52\n0,02 1,12\n0,04 1,55\n",
            Expected{Semicolon, DecimalComma, 1, false, 0, {2, 3}, "Ce, мг/л", "qe, мг/г", 3, 0}},
        ImportCase{"InstrumentWithSampleDateAndTime",
                   "Sample,Date,Time,Ce (mg/L),qe (mg/g),Operator\n"
                   "AC-1,2024-03-12,10:15,0.8,12.5,J. Smith\n"
                   "AC-2,2024-03-12,10:40,2.4,18.7,J. Smith\n"
                   "AC-3,2024-03-12,11:05,n/a,,J. Smith\n",
                   nullptr, std::nullopt, "0.8 12.5\n2.4 18.7\n",
                   Expected{Comma, Point, 1, false, 0, {3, 4}, "Ce (mg/L)", "qe (mg/g)", 2, 1}},
        ImportCase{
            "TitleWithNumbersAboveSpacedColumns",
            "Sample AC-1   mass 0.1 g   T 298 K\n  C       q\n  0.01    0.52\n  0.02    1.12\n"
            "  0.04    1.55\n",
            nullptr, std::nullopt, "0.01 0.52\n0.02 1.12\n0.04 1.55\n",
            Expected{Spaces, Point, 2, false, 0, {0, 1}, "C", "q", 3, 0}},
        ImportCase{"SampleNamesWithSpaces",
                   "Sample name\tCe\tqe\nActivated carbon 1\t0.01\t0.52\n"
                   "Activated carbon 2\t0.02\t1.12\n",
                   nullptr, std::nullopt, "0.01 0.52\n0.02 1.12\n",
                   Expected{Tab, Point, 1, false, 0, {1, 2}, "Ce", "qe", 2, 0}},
        ImportCase{
            "TextColumnsWithColumnsByName",
            "Образец;Дата;C0, мг/л;Ce, мг/л;qe, мг/г\nА-1;12.03.2024;0,50;0,01;0,52\n"
            "А-2;12.03.2024;0,90;0,02;1,12\n",
            "Ce,qe", std::nullopt, "0,01 0,52\n0,02 1,12\n",
            Expected{Semicolon, DecimalComma, 1, false, 0, {3, 4}, "Ce, мг/л", "qe, мг/г", 2, 0}},
        ImportCase{"TextColumnsWithColumnsByNumber",
                   "Образец;Дата;Ce, мг/л;qe, мг/г\nА-1;12.03.2024;0,01;0,52\n"
                   "А-2;12.03.2024;0,02;1,12\n",
                   "3,4", std::nullopt, "0,01 0,52\n0,02 1,12\n",
                   Expected{
                       Semicolon, DecimalComma, 1, false, 0, {2, 3}, "Ce, мг/л", "qe, мг/г", 2, 0}},

        // Names lines that look like units, and a header that begins with "#".
        ImportCase{"RatioNamesUnderATitle",
                   "Изотерма N2, 77 K\np/p0;n/mmol;V/cm3\n0,05;1,2;26,9\n0,10;1,5;33,6\n", nullptr,
                   ColumnPair{0, 1}, "0,05 1,2\n0,10 1,5\n",
                   Expected{Semicolon, DecimalComma, 2, false, 0, {0, 1}, "p/p0", "n/mmol", 2, 0}},
        ImportCase{"RatioNamesAboveUnits",
                   "Образец АУ-1;;\np/p0;n;V\n;mmol/g;cm3/g\n0,05;1,2;26,9\n", nullptr,
                   ColumnPair{0, 1}, "0,05 1,2\n",
                   Expected{Semicolon, DecimalComma, 3, true, 0, {0, 1}, "p/p0", "n", 1, 0}},
        ImportCase{"HeaderOfASpreadsheetsNumberColumn",
                   "#;Ce;qe\n1;0,01;0,52\n2;0,02;1,12\n# повтор\n3;0,04;1,55\n", nullptr,
                   ColumnPair{1, 2}, "0,01 0,52\n0,02 1,12\n0,04 1,55\n",
                   Expected{Semicolon, DecimalComma, 1, false, 1, {1, 2}, "Ce", "qe", 3, 0}}),
    [](const auto& info) { return info.param.name; });

// Three numeric columns leave the choice open, so the question must be asked; declining it imports
// nothing and raises no error.
TEST(TableImport, CancelledQuestionImportsNothing) {
    bool asked = false;
    const std::optional<ImportedText> imported =
        ImportDataText("1;2;3\n4;5;6\n", "data.csv", [&](const DelimitedTable& table, ColumnPair) {
            asked = true;
            // All three columns are numeric, so each is offered as a candidate.
            EXPECT_EQ(table.numericColumns, (std::vector<std::size_t>{0, 1, 2}));
            return std::optional<ColumnPair>();
        });
    EXPECT_TRUE(asked);
    EXPECT_FALSE(imported);
}

// A column's name stands in the message in quotes of a template of its own, so that a
// translation puts its own quotes around it, not the Russian ones.
TEST(TableImport, ColumnNamesOfAMessageAreQuotedByTheirOwnTemplate) {
    // `values` are the message's arguments: the file name first, then each column as a name if it
    // has one or as its number if it has none.
    struct Case {
        const char* columns;
        std::vector<std::string> values;
        std::string english;
    };
    // Maps each Russian template to an English one; "«%1»" is the quote template itself, so a name
    // comes back in English quotes while a bare number does not.
    const std::map<std::string, std::string> english = {
        {"«%1»", "“%1”"},
        {"В столбцах %2 и %3 файла «%1» нет пар чисел",
         "The columns %2 and %3 of the file “%1” hold no pairs of numbers"},
        {"В файле «%1» нет столбца %2", "The file “%1” has no column %2"},
        {"Для C и G выбран один и тот же столбец %2 файла «%1»",
         "The same column %2 of the file “%1” was chosen for C and for G"}};
    // `at` throws std::out_of_range for a template missing from the map, which escapes the
    // ProgramError handler and so fails the test.
    const auto translate = [&](const MessageTemplate& message) { return english.at(message.text); };
    // The header ";b;c" leaves column 1 unnamed, so "1,3" reports it as 1 but column 3 as “c”;
    // "b,2" names the same column twice, once by name and once by number.
    for (const Case& example :
         {Case{"2,3",
               {"data.csv", "b", "c"},
               "The columns “b” and “c” of the file “data.csv” hold no pairs of numbers"},
          Case{"1,3",
               {"data.csv", "1", "c"},
               "The columns 1 and “c” of the file “data.csv” hold "
               "no pairs of numbers"},
          Case{"b,x", {"data.csv", "x"}, "The file “data.csv” has no column “x”"},
          Case{"2,4", {"data.csv", "4"}, "The file “data.csv” has no column 4"},
          Case{"b,2",
               {"data.csv", "b"},
               "The same column “b” of the file “data.csv” was chosen "
               "for C and for G"}}) {
        try {
            ImportColumns(";b;c\n1;2;\n3;4;\n", "data.csv", *ParseColumnRequest(example.columns));
            // Reached only if ImportColumns returned, which no case here expects.
            ADD_FAILURE() << example.columns << " raised no error";
        } catch (const ProgramError& error) {
            // Checks the raw arguments and then the whole message after translating both the
            // sentence template and the quote template.
            EXPECT_EQ(error.Values(), example.values) << example.columns;
            EXPECT_EQ(error.Translated(translate), example.english);
        }
    }
}

// A header line and the zero-based {C, G} pair GuessColumns should pick from it.
struct GuessCase {
    const char* name;
    std::string header;
    ColumnPair guess;
};

void PrintTo(const GuessCase& example, std::ostream* out) {
    *out << example.name;
}

class ColumnGuess : public ::testing::TestWithParam<GuessCase> {};

// Three numeric columns under the header; the names point to C and G.
TEST_P(ColumnGuess, FollowsTheNames) {
    // Two rows of three numbers under the header make all three columns numeric, so only the names
    // can decide the guess.
    const std::optional<DelimitedTable> table =
        ReadDelimitedTable(GetParam().header + "\n1;2;3\n4;5;6\n");
    ASSERT_TRUE(table);
    // E.g. "C0;Ce;qe" must give {1, 2}: C0 is passed over for Ce and qe is G; "x;y;z", naming
    // nothing, falls back to the first two columns, {0, 1}.
    EXPECT_EQ(GuessColumns(*table), GetParam().guess);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ColumnGuess,
    ::testing::Values(GuessCase{"Plain", "C;G;x", {0, 1}},
                      GuessCase{"InitialConcentrationIsNotC", "C0;Ce;qe", {1, 2}},
                      GuessCase{"RussianInitialConcentration",
                                "Концентрация начальная;Концентрация равновесная;Адсорбция",
                                {1, 2}},
                      GuessCase{"AdsorptionFirst", "a, ммоль/г;p/p0;десорбция", {1, 0}},
                      GuessCase{"CyrillicLookalikes", "N;Се (мг/л);А", {1, 2}},
                      GuessCase{"UpperCaseCyrillic", "ОБРАЗЕЦ;АДСОРБЦИЯ;КОНЦЕНТРАЦИЯ", {2, 1}},
                      GuessCase{"EnglishWords", "sample;adsorbed amount;concentration", {2, 1}},
                      GuessCase{"OnlyCNamed", "x;y;Cр", {2, 0}},
                      GuessCase{"SymbolsOverUnits", "C0/(mg/l);q/(mg/g);Ce/(mg/l)", {2, 1}},
                      GuessCase{"NothingNamed", "x;y;z", {0, 1}}),
    [](const auto& info) { return info.param.name; });

// Header lines and the name/unit split expected for columns 1 and 2 of the import.
struct HeadingCase {
    const char* name;
    std::string header; // the lines above "1;2"
    ColumnHeading c, g;
};

void PrintTo(const HeadingCase& example, std::ostream* out) {
    *out << example.name;
}

class ColumnHeadings : public ::testing::TestWithParam<HeadingCase> {};

// What the header says of the two columns taken is kept, name and unit apart.
TEST_P(ColumnHeadings, GiveTheNamesAndUnits) {
    // Columns given as "1,2" so no question is asked; a single "1;2" row supplies the numbers
    // under whatever header the case gives.
    const ImportedText imported =
        ImportColumns(GetParam().header + "\n1;2\n", "data.csv", *ParseColumnRequest("1,2"));
    ASSERT_TRUE(imported.table);
    // A ColumnHeading compares as {name, unit}; e.g. "Ce, мг/л" splits at its last comma into "Ce"
    // and "мг/л", whereas "p/p0" is a ratio and keeps an empty unit.
    EXPECT_EQ(imported.table->cHeading, GetParam().c);
    EXPECT_EQ(imported.table->gHeading, GetParam().g);
}

// The cases cover units after a comma, in round or square brackets, after a slash, on a separate
// units line, and text that looks like a unit but is a word or a ratio.
INSTANTIATE_TEST_SUITE_P(
    Headers, ColumnHeadings,
    ::testing::Values(
        HeadingCase{
            "AfterACommaOrInBrackets", "Ce, мг/л;qe (mg/g)", {"Ce", "мг/л"}, {"qe", "mg/g"}},
        HeadingCase{"InSquareBracketsWithoutSpace",
                    "C [mmol/L];a[ммоль/г]",
                    {"C", "mmol/L"},
                    {"a", "ммоль/г"}},
        HeadingCase{"LastComma",
                    "Концентрация, равновесная, мг/л;Адсорбция, мг/г",
                    {"Концентрация, равновесная", "мг/л"},
                    {"Адсорбция", "мг/г"}},
        HeadingCase{"SymbolOverUnit", "p/kPa;n/mmol g-1", {"p", "kPa"}, {"n", "mmol g-1"}},
        HeadingCase{"SymbolOverBracketedUnit", "C/(mg/l);q/(mg/g)", {"C", "mg/l"}, {"q", "mg/g"}},
        HeadingCase{"RatiosHaveNoUnit", "p/p0;C/C0", {"p/p0", ""}, {"C/C0", ""}},
        HeadingCase{"RatioAndPressure", "P/Ps;P/Pa", {"P/Ps", ""}, {"P", "Pa"}},
        HeadingCase{"TwoSlashesAreAmbiguous", "a/ммоль/г;x", {"a/ммоль/г", ""}, {"x", ""}},
        HeadingCase{"UnitsLine", "Ce;qe\n(мг/л);мг/г", {"Ce", "мг/л"}, {"qe", "мг/г"}},
        HeadingCase{"UnitsLineBeforeTheNamesOwn", "C, mg/l;G\n[мг/л];", {"C", "мг/л"}, {"G", ""}},
        HeadingCase{"NoNames", "", {"", ""}, {"", ""}},
        HeadingCase{"NoUnits", "Концентрация;Адсорбция", {"Концентрация", ""}, {"Адсорбция", ""}},
        HeadingCase{"PercentAndPpm", "C, ppm;G (%)", {"C", "ppm"}, {"G", "%"}},
        HeadingCase{"AWordIsNoUnit",
                    "Концентрация, равновесная;Адсорбция (опыт 2)",
                    {"Концентрация, равновесная", ""},
                    {"Адсорбция (опыт 2)", ""}}),
    [](const auto& info) { return info.param.name; });

// Column numbers count from one and names may hold inner spaces; requests that are empty, lack a
// half, have three parts, use column 0, end in a blank name or overflow a number are all rejected.
TEST(ColumnRequest, IsTwoColumnsByNumberOrName) {
    const std::optional<ColumnRequest> numbers = ParseColumnRequest("2,3");
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->c.number, 2u);
    EXPECT_EQ(numbers->g.number, 3u);
    // Two names instead of two numbers: the inner space of "qe 2" is kept, so a name is everything
    // between the comma and the end.
    const std::optional<ColumnRequest> names = ParseColumnRequest("Ce,qe 2");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->c.name, "Ce");
    EXPECT_EQ(names->g.name, "qe 2");
    for (const char* malformed :
         {"", "1", "1,", ",2", "1,2,3", "0,1", "1, ", "99999999999999999999,1"})
        EXPECT_FALSE(ParseColumnRequest(malformed)) << malformed;
}

} // namespace
} // namespace sorbix
