#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "lesson_measuring/reference_file.h"

namespace {

using namespace std::string_literals;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

MeasureSeries readBytes(const std::string& bytes) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    return ReadReferenceSizes(file.get());
}

std::string failureOf(const std::string& bytes) {
    try {
        readBytes(bytes);
    } catch (const ReferenceFileError& error) {
        return error.reason;
    }
    return "no failure";
}

const MeasureSeries kOneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

struct ReadCase {
    const char* what;
    std::string bytes;
    MeasureSeries sizes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

class ReferenceFileReading : public testing::TestWithParam<ReadCase> {};

TEST_P(ReferenceFileReading, FillsTheTenPlacesInFileOrder) {
    const MeasureSeries sizes = readBytes(GetParam().bytes);
    for (int k = 0; k < kMeasureCount; ++k) EXPECT_EQ(sizes[k], GetParam().sizes[k]) << "index " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReferenceFileReading,
    testing::Values(
        ReadCase{"crlf",
                 "24.85\r\n25.10\r\n26.5\r\n27\r\n28\r\n29\r\n30\r\n31\r\n32\r\n33.33\r\n",
                 {24.85f, 25.10f, 26.5f, 27, 28, 29, 30, 31, 32, 33.33f}},
        ReadCase{"line_feed_only",
                 "24.85\n25.10\n26.5\n27\n28\n29\n30\n31\n32\n33.33\n",
                 {24.85f, 25.10f, 26.5f, 27, 28, 29, 30, 31, 32, 33.33f}},
        ReadCase{"line_feed_only_no_final_end", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10", kOneToTen},
        ReadCase{"mixed_line_ends", "1\r\n2\n3\r\n4\n5\r6\r\n7\n8\n9\r\n10\n", kOneToTen},
        ReadCase{"decimal_comma_splits",
                 "24,85\r\n25,10\r\n26,5\r\n27,02\r\n28,75\r\n29,1\r\n",
                 {24, 85, 25, 10, 26, 5, 27, 2, 28, 75}},
        ReadCase{"empty_line_gives_zero_and_shifts",
                 "1\r\n2\r\n\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n",
                 {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
        ReadCase{"empty_line_feed_line_gives_zero",
                 "1\n2\n\n3\n4\n5\n6\n7\n8\n9\n10\n",
                 {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
        ReadCase{"empty_line_after_nine",
                 "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n\r\n",
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
        ReadCase{"two_commas_give_zero", "1,,2,3,4,5,6,7,8,9", {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}},
        ReadCase{"blanks_on_one_line", "  1 2   3 4 5 6 7 8 9 10", kOneToTen},
        ReadCase{"blanks_then_comma_or_line_end_are_one_separator", "1 , 2  ,3 4 \r\n5  \n6,7 ,8\t,9 10",
                 kOneToTen},
        ReadCase{"more_than_ten_and_anything_after", "1,2,3,4,5,6,7,8,9,10,11\r\n\0\xff junk"s, kOneToTen},
        ReadCase{
            "not_a_number_is_zero", "abc,12abc,-3,1e1,.5,+2,,x1,--1,7", {0, 12, -3, 10, .5f, 2, 0, 0, 0, 7}},
        ReadCase{"three_decimals_stay", "24.855,0,0,0,0,0,0,0,0,0", {24.855f, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ReadCase{"long_item_does_not_disturb_the_rest",
                 "5." + std::string(1 << 20, '1') + "\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10",
                 {5.111111f, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
    [](const testing::TestParamInfo<ReadCase>& c) { return c.param.what; });

TEST(ReferenceFileReading, EndsWithInputPastEndOfFileBeforeTheTenthNumber) {
    for (const std::string& bytes :
         {std::string(""), std::string("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n"),
          std::string("1,2,3,4,5,6,7,8,9,"), std::string("1 2 3 4 5 6 7 8 9   "),
          std::string(1 << 20, '\0')}) {
        EXPECT_EQ(failureOf(bytes), "Input past end of file") << bytes.size() << " bytes";
    }
}

class ReferenceFileOpening : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("measuring_reference_" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string failureOf(const std::filesystem::path& path) {
        try {
            LoadReferenceSizes(path.string());
        } catch (const ReferenceFileError& error) {
            return error.reason;
        }
        return "no failure";
    }

    std::filesystem::path folder_;
};

TEST_F(ReferenceFileOpening, NamesAMissingFileAndReportsTheSystemsReasonOtherwise) {
    EXPECT_EQ(failureOf(folder_ / "meetschr.ves"), "File not found");
    std::filesystem::create_directory(folder_ / "meetschr.ves");
    EXPECT_EQ(failureOf(folder_ / "meetschr.ves"), "Is a directory");
}

TEST_F(ReferenceFileOpening, ReadsAFileOnDisk) {
    const std::filesystem::path path = folder_ / "meetschr.ves";
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.string().c_str(), "wb"));
    std::fputs("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", file.get());
    std::fflush(file.get());
    EXPECT_EQ(LoadReferenceSizes(path.string()), kOneToTen);
}

TEST_F(ReferenceFileOpening, RefusesAFileOverSixtyFourKibibytesByItsSize) {
    const std::filesystem::path path = folder_ / "meetschr.ves";
    {
        const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.string().c_str(), "wb"));
        std::fputs("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n", file.get());
    }
    std::filesystem::resize_file(path, kReferenceFileMaxBytes);
    EXPECT_EQ(LoadReferenceSizes(path.string()), kOneToTen);
    std::filesystem::resize_file(path, kReferenceFileMaxBytes + 1);
    EXPECT_EQ(failureOf(path), "File too large: 65537 bytes, at most 65536");
    EXPECT_EQ(ReferenceFileSizeFault(kReferenceFileMaxBytes), "");
}

}  // namespace
