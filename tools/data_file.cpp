#include "data_file.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace sorbix {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    if (path == "-") {
        std::ostringstream content;
        content << std::cin.rdbuf();
        return content.str();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return content;
}

} // namespace sorbix
