#include "data_file.h"
#include "test_support.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace sorbix {
namespace {

using namespace std::string_literals;
using testing::MessageOf;

// A folder of its own for each test, gone again afterwards.
class DataFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ =
            std::filesystem::temp_directory_path() / ("sorbix-data-file-" + std::to_string(stamp));
        std::filesystem::create_directory(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Write(const std::filesystem::path& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }

    std::filesystem::path folder_;
};

TEST_F(DataFile, ReadsTheDecodedText) {
    EXPECT_EQ(ReadDataFile(Write("data.txt", "\xC0 1\r\n2 3"), "data.txt"), "А 1\r\n2 3");
}

// A file name is taken from UTF-8 as the program hands it on, on every system.
TEST_F(DataFile, ReadsAFileWithACyrillicName) {
    Write(std::filesystem::path(u8"данные.txt"), "1 2");
    EXPECT_EQ(ReadDataFile(folder_ / PathFromUtf8("данные.txt"), "данные.txt"), "1 2");
}

TEST_F(DataFile, SizeLimitIsTheLargestFileRead) {
    const std::string largest(DataFileSizeLimit, '1');
    EXPECT_EQ(ReadDataFile(Write("largest.txt", largest), "largest.txt"), largest);
    const std::string tooLarge = largest + "1";
    EXPECT_EQ(MessageOf([&] { ReadDataFile(Write("large.txt", tooLarge), "large.txt"); }),
              "Файл «large.txt» больше 1 МБ");
}

// Standard input is no file, but what comes through it is bounded and decoded alike.
TEST(DataStream, IsReadAsAFileIs) {
    std::istringstream utf16("\xFF\xFE"
                             "1\0 \0 \x04\n\0"s);
    EXPECT_EQ(ReadDataStream(utf16, "-"), "1 Р\n");
    std::istringstream binary("1 2\0"s);
    EXPECT_EQ(MessageOf([&] { ReadDataStream(binary, "-"); }), "Файл «-» не похож на текст");
    std::istringstream tooLarge(std::string(DataFileSizeLimit + 1, '1'));
    EXPECT_EQ(MessageOf([&] { ReadDataStream(tooLarge, "-"); }), "Файл «-» больше 1 МБ");
}

#ifndef _WIN32
// Read, a FIFO without a writer would wait for ever and a device may never end.
TEST_F(DataFile, OnlyARegularFileIsRead) {
    const std::filesystem::path fifo = folder_ / "data.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(MessageOf([&] { ReadDataFile(fifo, "data.fifo"); }),
              "Не удалось прочитать файл «data.fifo»");
    EXPECT_EQ(MessageOf([&] { ReadDataFile("/dev/zero", "/dev/zero"); }),
              "Не удалось прочитать файл «/dev/zero»");
}
#endif

struct FailureCase {
    const char* name;
    std::string bytes; // the file is not there when empty
    bool folder;       // a folder of that name stands in for the file
    std::string message;
};

class DataFileFailure : public DataFile, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DataFileFailure, IsRefusedWithAMessageNamingTheFile) {
    const FailureCase& failure = GetParam();
    std::filesystem::path path = folder_ / "x.txt";
    if (failure.folder)
        std::filesystem::create_directory(path);
    else if (!failure.bytes.empty())
        Write("x.txt", failure.bytes);
    EXPECT_EQ(MessageOf([&] { ReadDataFile(path, "имя"); }), failure.message);
}

INSTANTIATE_TEST_SUITE_P(
    DataFile, DataFileFailure,
    ::testing::Values(FailureCase{"Missing", "", false, "Не удалось прочитать файл «имя»"},
                      FailureCase{"Folder", "", true, "Не удалось прочитать файл «имя»"},
                      FailureCase{"Binary", "1 2\0\x01"s, false, "Файл «имя» не похож на текст"},
                      FailureCase{"BrokenUtf16",
                                  "\xFF\xFE"
                                  "1"s,
                                  false, "Файл «имя» не похож на текст"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace sorbix
