#include "data_input.h"

#include "data_file.h"

#include <iostream>

namespace sorbix {

std::string ReadDataArgument(const std::string& argument) {
    if (argument == "-")
        return ReadDataStream(std::cin, argument);
    return ReadDataFile(PathFromUtf8(argument), argument);
}

} // namespace sorbix
