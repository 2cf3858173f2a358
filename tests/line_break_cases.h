#pragma once

// One table of texts and the lines they hold, read by the data box (a window test) and by the
// tools' line splitter (a unit test) alike: both must end lines at the same places.

#include <string>
#include <vector>

namespace sorbix::testing {

struct LineBreakCase {
    const char* name;
    std::string text; // UTF-8
    std::vector<std::string> lines;
};

inline std::vector<LineBreakCase> LineBreakCases() {
    const std::string example = "0,01\t0,52\n0,02\t1,12\n0,04\t1,55\n0,06\t1,98\n0,08\t2,10\n"
                                "0,10\t2,35\n0,14\t2,44\n0,18\t2,69\n0,24\t2,71\n0,30\t2,86\n";
    std::string paragraphs = example;
    std::vector<std::string> exampleLines;
    for (std::size_t start = 0, end; (end = example.find('\n', start)) != std::string::npos;
         start = end + 1)
        exampleLines.push_back(example.substr(start, end - start));
    for (std::size_t at; (at = paragraphs.find('\n')) != std::string::npos;)
        paragraphs.replace(at, 1, "\u2029");
    return {
        {"empty text", "", {}},
        {"one line break", "\n", {""}},
        {"two line breaks", "\n\n", {"", ""}},
        {"no final break", "1 0.2\n2 0.3", {"1 0.2", "2 0.3"}},
        {"final break", "1 0.2\n2 0.3\n", {"1 0.2", "2 0.3"}},
        {"CR LF and lone CR", "1 0.2\r\n2 0.3\r3 0.4", {"1 0.2", "2 0.3", "3 0.4"}},
        {"CR CR and LF CR", "a\r\rb\n\rc", {"a", "", "b", "", "c"}},
        {"paragraph separators", "1 0.2\u20292 0.3\u2029", {"1 0.2", "2 0.3"}},
        {"example file with paragraph separators", paragraphs, exampleLines},
        {"CR before a paragraph separator", "a\r\u2029b", {"a", "", "b"}},
        {"frame marks", "a\uFDD0b\uFDD1c\uFDD1", {"a", "b", "c"}},
        // Characters that look like line ends elsewhere but stay inside a line here.
        {"line separator, NEL, vertical tab, form feed",
         "a\u2028b\u0085c\vd\fe",
         {"a\u2028b\u0085c\vd\fe"}},
        {"neighbours of the frame marks", "a\uFDD2b\uFDCFc", {"a\uFDD2b\uFDCFc"}},
        {"tabs, spaces, Cyrillic", "\t1,5\t0,3  \n  Г е", {"\t1,5\t0,3  ", "  Г е"}},
    };
}

} // namespace sorbix::testing
