#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lesson_measuring/reference_file.h"
#include "lesson_measuring/reference_text.h"
#include "tests/scratch_folder.h"

namespace {

using namespace std::string_literals;

ReferenceReading readBytes(const std::string& bytes) { return ReadReferenceText(bytes); }

// The text as UTF-16 with its byte-order mark; the text is ASCII.
std::string utf16(const std::string& text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char ch : text) out += bigEndian ? "\0"s + ch : ch + "\0"s;
    return out;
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
    const ReferenceReading reading = readBytes(GetParam().bytes);
    ASSERT_FALSE(reading.refused()) << reading.refusal;
    const MeasureSeries& sizes = reading.sizes;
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
        ReadCase{"decimal_comma_lines",
                 "24,85\r\n25,10\r\n 9,9 \r\n27\r\n-0,5\r\n29,1\r\n30,2\r\n31\r\n32,4\r\n33,5\r\n",
                 {24.85f, 25.10f, 9.9f, 27, -.5f, 29.1f, 30.2f, 31, 32.4f, 33.5f}},
        ReadCase{"decimal_comma_after_whole_numbers_and_an_empty_line",
                 "25\n26\n\n24,85\n1\n2\n3\n4\n5\n6\n",
                 {25, 26, 0, 24.85f, 1, 2, 3, 4, 5, 6}},
        ReadCase{"decimal_comma_with_semicolons_and_tabs",
                 "24,85;25,1; 26,5 ;27\r\n28,75\t29\t30,2\r\n31,3 32,4 33,5\r\n",
                 {24.85f, 25.1f, 26.5f, 27, 28.75f, 29, 30.2f, 31.3f, 32.4f, 33.5f}},
        ReadCase{"pointed_list_on_one_line",
                 "24.85,25.10,26.5,27,28,29,30,31,32,33.33",
                 {24.85f, 25.10f, 26.5f, 27, 28, 29, 30, 31, 32, 33.33f}},
        ReadCase{"whole_number_list_on_one_line", "1,2,3,4,5,6,7,8,9,10", kOneToTen},
        ReadCase{"pointed_with_tabs_and_semicolons",
                 "1.5\t2.5\t3;4; 5 ;6\r\n7\r\n8;9\t10",
                 {1.5f, 2.5f, 3, 4, 5, 6, 7, 8, 9, 10}},
        ReadCase{"tab_before_comma_is_two_separators", "1\t,2,3,4,5,6,7,8,9", {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}},
        ReadCase{"utf8_byte_order_mark",
                 "\xEF\xBB\xBF"
                 "24.85\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n",
                 {24.85f, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        ReadCase{"utf16_little_endian",
                 utf16("24,85\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n", false),
                 {24.85f, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        ReadCase{"utf16_big_endian",
                 utf16("24.85\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10", true),
                 {24.85f, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        ReadCase{"empty_line_gives_zero_and_shifts",
                 "1\r\n2\r\n\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n",
                 {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
        ReadCase{
            "empty_line_feed_line_gives_zero", "1\n2\n\n3\n4\n5\n6\n7\n8\n9\n10\n", {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
        ReadCase{"empty_line_after_nine",
                 "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n\r\n",
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
        ReadCase{"two_commas_give_zero", "1,,2,3,4,5,6,7,8,9", {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}},
        ReadCase{"blanks_on_one_line", "  1 2   3 4 5 6 7 8 9 10", kOneToTen},
        ReadCase{"blanks_then_comma_or_line_end_are_one_separator", "1 , 2  ,3 4 \r\n5  \n6,7 ,8 ,9 10", kOneToTen},
        ReadCase{"more_than_ten_and_anything_after", "1,2,3,4,5,6,7,8,9,10,11\r\n\0\xff junk"s, kOneToTen},
        ReadCase{"not_a_number_is_zero", "abc,12abc,-3,1e1,.5,+2,,x1,--1,7", {0, 12, -3, 10, .5f, 2, 0, 0, 0, 7}},
        ReadCase{"three_decimals_stay", "24.855,0,0,0,0,0,0,0,0,0", {24.855f, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        ReadCase{"long_item_does_not_disturb_the_rest",
                 "5." + std::string(1 << 20, '1') + "\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10",
                 {5.111111f, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
    [](const testing::TestParamInfo<ReadCase>& c) { return c.param.what; });

struct RefusalCase {
    const char* what;
    std::string bytes;
    std::string refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.what; }

class ReferenceFileRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ReferenceFileRefusal, NamesWhatIsWrong) {
    const ReferenceReading reading = readBytes(GetParam().bytes);
    EXPECT_EQ(reading.refusal, GetParam().refusal);
}

const std::string kPointedTail = "3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, ReferenceFileRefusal,
    testing::Values(RefusalCase{"empty", "", "Input past end of file"},
                    RefusalCase{"nine_lines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n",
                                "Input past end of file"},
                    RefusalCase{"nine_and_a_comma", "1,2,3,4,5,6,7,8,9,", "Input past end of file"},
                    RefusalCase{"nine_and_blanks", "1 2 3 4 5 6 7 8 9   ", "Input past end of file"},
                    RefusalCase{"five_decimal_comma_pairs", "1,2\n3,4\n5,6\n7,8\n9,10\n", "Input past end of file"},
                    RefusalCase{"point_after_decimal_comma", "24,85\r\n25.10\r\n" + kPointedTail,
                                "Regel 2 heeft geen decimale komma, de regels erboven wel"},
                    RefusalCase{"list_after_decimal_comma", "25\n24,85\n1,2,3\n" + kPointedTail,
                                "Regel 3 heeft geen decimale komma, de regels erboven wel"},
                    RefusalCase{"decimal_comma_after_point", "24.85\r\n25.10\r\n24,85\r\n" + kPointedTail,
                                "Regel 3 heeft een decimale komma, de regels erboven niet"},
                    RefusalCase{"decimal_comma_and_point_on_one_line", "1\n24,85 25.10\n" + kPointedTail,
                                "Regel 2 heeft een decimale komma en een punt"},
                    RefusalCase{"nul_in_an_item", "1\r\n2\r\n3\0\r\n"s + kPointedTail,
                                "Regel 3 bevat een nulteken (geen tekstbestand)"},
                    RefusalCase{"utf16_without_mark",
                                "2\0"
                                "4\0.\0"
                                "8\0\r\0\n\0"s +
                                    kPointedTail,
                                "Regel 1 bevat een nulteken (geen tekstbestand)"},
                    RefusalCase{"utf16_in_half_a_character", utf16("1\r\n2", false) + "3",
                                "UTF-16-tekst houdt midden in een teken op"}),
    [](const testing::TestParamInfo<RefusalCase>& c) { return c.param.what; });

TEST(ReferenceFileRefusal, TellsHowToWriteTheFileWhereTheReasonIsNew) {
    EXPECT_EQ(readBytes("24,85\n25.10\n").advice,
              "Schrijf alle maten met een punt (24.85) of alle met een komma (24,85).");
    EXPECT_EQ(readBytes("1\0\n"s).advice, "Sla de maten op als gewone tekst, een maat per regel.");
    EXPECT_EQ(readBytes("1\n").advice, "");
}

class ReferenceFileOpening : public testing::Test {
protected:
    std::string failureOf(const std::filesystem::path& path) {
        const ReferenceReading reading = ReadReferenceFile(path.string());
        return reading.refused() ? reading.refusal : "no failure";
    }

    ScratchFolder scratch_{"schroefmaat-reference"};
    const std::filesystem::path folder_ = scratch_.path();
};

TEST_F(ReferenceFileOpening, NamesAMissingFileAndReportsTheSystemsReasonOtherwise) {
    EXPECT_EQ(failureOf(folder_ / "meetschr.ves"), "File not found");
    std::filesystem::create_directory(folder_ / "meetschr.ves");
    EXPECT_EQ(failureOf(folder_ / "meetschr.ves"), "Is a directory");
}

TEST_F(ReferenceFileOpening, ReadsAFileOnDisk) {
    const std::filesystem::path path = folder_ / "meetschr.ves";
    std::ofstream(path, std::ios::binary) << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
    EXPECT_EQ(ReadReferenceFile(path.string()).sizes, kOneToTen);
}

TEST_F(ReferenceFileOpening, RefusesAFileOverSixtyFourKibibytesByItsSize) {
    const std::filesystem::path path = folder_ / "meetschr.ves";
    std::ofstream(path, std::ios::binary) << "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n";
    std::filesystem::resize_file(path, kReferenceFileMaxBytes);
    EXPECT_EQ(ReadReferenceFile(path.string()).sizes, kOneToTen);
    std::filesystem::resize_file(path, kReferenceFileMaxBytes + 1);
    EXPECT_EQ(failureOf(path), "Bestand te groot: 65537 bytes, hoogstens 65536");
    EXPECT_EQ(ReferenceFileSizeFault(kReferenceFileMaxBytes), "");
}

// Neither may wait: opening a FIFO without a writer would block, a device never ends.
TEST_F(ReferenceFileOpening, RefusesAFifoAndADeviceAtOnce) {
    const std::filesystem::path fifo = folder_ / "meetschr.ves";
    ASSERT_EQ(mkfifo(fifo.string().c_str(), 0600), 0);
    EXPECT_EQ(failureOf(fifo), "Geen gewoon bestand maar een apparaat of FIFO");
    EXPECT_EQ(failureOf("/dev/zero"), "Geen gewoon bestand maar een apparaat of FIFO");
    EXPECT_EQ(ReadReferenceFile("/dev/zero").advice, "Zet de maten in een gewoon tekstbestand met deze naam.");
}

}  // namespace
