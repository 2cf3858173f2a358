/*
 * Reads a data file, or standard input, whole as raw bytes, and strips a leading UTF-8 mark from
 * text already read.
 */
#include "data_file.h"

#include <filesystem>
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
    std::error_code error;
    // The error_code form keeps a failing status check from throwing; such a path goes on to the
    // open below.
    if (std::filesystem::is_directory(path, error))
        return std::nullopt; // opens, but reads as nothing on some systems
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Reaching the end sets only eof and fail, so bad marks a read that broke off.
    if (file.bad())
        return std::nullopt;
    return content;
}

std::string WithoutByteOrderMark(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

} // namespace sorbix
