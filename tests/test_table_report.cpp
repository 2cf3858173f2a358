#include "fit_report_lines.h"
#include "number_text.h"
#include "table_report.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace sorbix {
namespace {

const char* const ModelData = "1 0.2\n2 0.3\n4 0.4";

std::ptrdiff_t Tabs(const std::string& line) {
    return std::count(line.begin(), line.end(), '\t');
}

class TableReport : public ::testing::Test {
protected:
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = std::filesystem::temp_directory_path() /
                  ("sorbix-table-report-" + std::to_string(stamp));
        std::filesystem::create_directory(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return (folder_ / name).string();
    }

    std::filesystem::path folder_;
};

// The second run, stopped at its first pump, reaches only К, Г and the Chebyshev criterion of
// method 1: every other cell is empty and the other fits zero, not what the first run left.
TEST_F(TableReport, EachFileStartsAfresh) {
    const TableRow first = RunFileForTable(Write("1.txt", ModelData), 0);
    ASSERT_EQ(first.outcome, "completed");
    for (const std::string& cell : first.cells)
        EXPECT_FALSE(cell.empty());

    const TableRow second = RunFileForTable(Write("2.txt", ModelData), 1);
    ASSERT_EQ(second.outcome, "interrupted");
    const std::vector<std::string> reached(second.cells.begin(), second.cells.begin() + 3);
    EXPECT_EQ(reached, std::vector<std::string>(first.cells.begin(), first.cells.begin() + 3));
    for (std::size_t index = 3; index < second.cells.size(); ++index)
        EXPECT_EQ(second.cells[index], "") << CellName(AllCells[index]);
    EXPECT_EQ(second.fits, (std::vector<double>{first.fits[0], first.fits[1], 0, 0, 0, 0}));
}

// An error of the run, and one of the import before any run.
TEST_F(TableReport, ErrorLeavesCellsAndFitsEmpty) {
    const std::string zero = Write("zero.txt", "0 0.2\n2 0.3");
    EXPECT_EQ(TableLine(RunFileForTable(zero, 0)),
              zero + "\terror\tFloating point division by zero." + std::string(26, '\t') + "\n");
    const std::string words = Write("words.txt", "C G\nнет данных");
    EXPECT_EQ(TableLine(RunFileForTable(words, 0)), words + "\terror\tВ файле «" + words +
                                                        "» не найдено пар чисел." +
                                                        std::string(26, '\t') + "\n");
}

// At an edge the optima have no constants: their columns name the edge, the standard errors
// stay empty, and R² and the largest deviation are those of the edge's curve, the mean here.
TEST_F(TableReport, EdgeOptimaNameTheirEdge) {
    const TableRow row = RunFileForTable(Write("falling.txt", "1 0.4\n2 0.3\n4 0.2"), 0);
    ASSERT_TRUE(row.report);
    std::string line = TableLine(row);
    line.pop_back();
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    ASSERT_EQ(fields.size(), 29u);
    const std::vector<std::string> report(fields.end() - 8, fields.end());
    EXPECT_EQ(report,
              (std::vector<std::string>{"K-infinite", "K-infinite", "", "", "0", "K-infinite",
                                        "K-infinite", "0.10000000000000003"}));
}

TEST(TableLine, HasAColumnForEveryHeading) {
    TableRow row;
    row.file = "data.txt";
    row.outcome = "completed";
    row.cells.fill("1.00");
    row.fits = {1, 2, 3, 4, 5, 0.1};
    const std::string line = TableLine(row);
    EXPECT_EQ(Tabs(line), Tabs(TableHeader()));
    // A row without a report leaves the report's eight columns empty.
    EXPECT_TRUE(
        line.ends_with("\t1\t2\t3\t4\t5\t0.10000000000000001" + std::string(8, '\t') + "\n"))
        << line;
}

TEST(TableLine, TabsAndLineBreaksInsideAFieldShowAsSpaces) {
    TableRow row;
    row.file = "a\tb\nc.txt";
    row.outcome = "error";
    row.message = "one\r\ntwo";
    EXPECT_EQ(TableLine(row), "a b c.txt\terror\tone  two" + std::string(26, '\t') + "\n");
}

// Other programs split the line at its spaces: a name of more than one word gives way to the
// column's number.
TEST(ImportLine, NamesEachColumnByOneWordOrByItsNumber) {
    ImportSummary summary;
    summary.columns = {3, 1};
    summary.cHeading = {"Ce", "мг/л"};
    summary.gHeading = {"Адсорбция равновесная", "мг/г"};
    summary.swappedByNames = true;
    summary.rowsLeftOut = 2;
    EXPECT_EQ(ImportLine(summary), "import columns Ce 2 swapped yes left_out 2\n");
    summary.cHeading = {};
    summary.gHeading = {"q", ""};
    summary.swappedByNames = false;
    summary.rowsLeftOut = 0;
    EXPECT_EQ(ImportLine(summary), "import columns 4 q swapped no left_out 0\n");
}

// Two points leave no degrees of freedom: what cannot be estimated prints as a word, and a
// model of more parameters than points prints nothing else.
TEST(FitReportLines, UndefinedFiguresPrintAsAWord) {
    const report::FitReportInput input{{1, 5}, {0.3, 0.7}, {}};
    const std::string lines =
        FitReportLines(report::MakeFitReport(input), report::CompareModels(input));
    EXPECT_TRUE(lines.starts_with("points 2\nsquares gamma 1.04999")) << lines;
    for (const char* line :
         {" undefined undefined undefined\nsquares K 0.4000", "\nsquares s undefined\n",
          "\nsquares adjusted_r2 undefined\n", "\nmodel sips none too-few-points\n",
          "\nmodel langmuir parameter gamma 1.04999",
          "\nmodel henry parameters 1 sse 0.02461538461538"})
        EXPECT_NE(lines.find(line), std::string::npos) << line;
    // The groups of the models follow the residuals, in the table's order.
    EXPECT_LT(lines.find("\nresidual 1 "), lines.find("\nmodel langmuir "));
    EXPECT_LT(lines.find("\nmodel toth "), lines.find("\nmodel redlich-peterson "));
}

// Numbers print from the long double itself: neither G near 1e-200 nor near 1e200 comes out
// as 0 or inf, as a double would make of their squares.
TEST(FitReportLines, TinyAndHugeFiguresKeepTheirDigits) {
    for (const double scale : {1e-200, 1e200}) {
        report::FitReportInput input{{0.01, 0.02, 0.04, 0.06, 0.08, 0.1}, {}, {}};
        for (const double g : {0.52, 1.12, 1.55, 1.98, 2.10, 2.35})
            input.ads.push_back(g * scale);
        const report::FitReport report = report::MakeFitReport(input);
        const std::string lines = FitReportLines(report, {});
        const std::string sse = report::LongDoubleText(report.squares.sse, 17);
        EXPECT_NE(lines.find("\nsquares sse " + sse + "\n"), std::string::npos) << lines;
        EXPECT_GT(report.squares.sse, 0);
        EXPECT_TRUE(std::isfinite(report.squares.sse));
        EXPECT_EQ(sse.find("inf"), std::string::npos);
        EXPECT_NE(sse.find(scale < 1 ? "e-40" : "e+39"), std::string::npos) << sse;
    }
}

} // namespace
} // namespace sorbix
