/*
 * Checks how the ten reference sizes are read from bytes, from a file on disk and from a file
 * handed over in memory. Each route ends in a reading that holds the sizes, the notes and possibly
 * a refusal, which the tests turn into its Dutch or system wording and compare literally. Tables
 * of cases feed the text reader: one set must give ten exact sizes, others must be refused with a
 * given reason, and a last one must be read but commented on. The tests after them cover what can
 * go wrong before there is text: a missing file, a directory, a device, too many bytes.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/handed_file.h"
#include "lesson_measuring/reference_file.h"
#include "lesson_measuring/reference_text.h"
#include "tests/scratch_folder.h"

namespace {

using namespace std::string_literals;

// Goes straight to the text reader, so the size limit for files does not apply and a case may be
// larger than a file could be.
ReferenceReading readBytes(const std::string& bytes) { return ReadReferenceText(bytes); }

// The text as UTF-16 with its byte-order mark; the text is ASCII.
std::string utf16(const std::string& text, bool bigEndian) {
    // The digit 2 becomes the bytes 00 32 in big-endian order and 32 00 in little-endian order.
    // The zero byte needs the s suffix, since a plain literal would end at it and add nothing.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char ch : text) out += bigEndian ? "\0"s + ch : ch + "\0"s;
    return out;
}

// Expected wherever a case is about separators, line ends or encoding and the numbers themselves
// do not matter.
const MeasureSeries kOneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The name in what also becomes the test's name, so it must be unique within its table and consist
// of letters, digits and underscores. The bytes are a std::string because some cases contain zero
// bytes.
struct ReadCase {
    const char* what;
    std::string bytes;
    MeasureSeries sizes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

// Holds no state of its own; it only ties the parameter type to the test below.
class ReferenceFileReading : public testing::TestWithParam<ReadCase> {};

TEST_P(ReferenceFileReading, FillsTheTenPlacesInFileOrder) {
    const ReferenceReading reading = readBytes(GetParam().bytes);
    // Stops here on a refusal, since the sizes are then not worth comparing. The reason is
    // evaluated only when the assertion fails, which is exactly when there is a refusal to
    // dereference.
    ASSERT_FALSE(reading.refused()) << RefusalReason(*reading.refusal);
    const MeasureSeries& sizes = reading.sizes;
    // The comparison is exact, without a margin: 24.85 in the file must give the same float as the
    // literal 24.85f.
    for (int k = 0; k < kMeasureCount; ++k) EXPECT_EQ(sizes[k], GetParam().sizes[k]) << "index " << k + 1;
}

// A comma is a decimal comma or a separator depending on the text: 24,85 alone on a line is one
// size, while 1,2,3 up to 10 on one line, or a comma between pointed numbers, separates. Whole
// numbers above the first comma leave the choice open. Blanks before a comma or line end join it
// as one separator, so "1 , 2  ,3 4" holds four sizes. Whatever follows the tenth size may even
// contain a zero byte. The byte-order mark stands in a literal of its own because a hex escape
// would swallow the digits after it.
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
                 "24,85\r\n25,10\r\n 9,9 \r\n27\r\n+0,5\r\n29,1\r\n30,2\r\n31\r\n32,4\r\n33,5\r\n",
                 {24.85f, 25.10f, 9.9f, 27, .5f, 29.1f, 30.2f, 31, 32.4f, 33.5f}},
        ReadCase{"decimal_comma_after_whole_numbers",
                 "25\n26\n24,85\n1\n2\n3\n4\n5\n6\n7\n",
                 {25, 26, 24.85f, 1, 2, 3, 4, 5, 6, 7}},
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
        ReadCase{"header_without_digits_is_skipped",
                 "Diameter (mm), gemeten.\r\n24,85\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n",
                 {24.85f, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        ReadCase{"empty_first_line_is_skipped", "\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10", kOneToTen},
        ReadCase{"text_after_the_tenth_line_is_not_read", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\ngemeten door jan\n",
                 kOneToTen},
        ReadCase{"blanks_on_one_line", "  1 2   3 4 5 6 7 8 9 10", kOneToTen},
        ReadCase{"blanks_then_comma_or_line_end_are_one_separator", "1 , 2  ,3 4 \r\n5  \n6,7 ,8 ,9 10", kOneToTen},
        ReadCase{"more_than_ten_and_anything_after", "1,2,3,4,5,6,7,8,9,10,11\r\n\0\xff junk"s, kOneToTen},
        ReadCase{
            "exponents_and_signs", "1e1,.5,+2,2.485D1,5.,6,7,8,9,999.99", {10, .5f, 2, 24.85f, 5, 6, 7, 8, 9, 999.99f}},
        ReadCase{"three_decimals_stay", "24.855,2,3,4,5,6,7,8,9,10", {24.855f, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        ReadCase{"long_item_does_not_disturb_the_rest",
                 "5." + std::string(1 << 20, '1') + "\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10",
                 {5.111111f, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
    [](const testing::TestParamInfo<ReadCase>& c) { return c.param.what; });

// The refusal is the complete expected wording, line number included, so a change of wording in
// the reader has to be made here too.
struct RefusalCase {
    const char* what;
    std::string bytes;
    std::string refusal;
};

// Needed again for this type: without it a listing would show the raw bytes, zero bytes and all.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.what; }

// Shared by two tables of cases, which the prefixes Files and TeachersFiles keep apart in the test
// names.
class ReferenceFileRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ReferenceFileRefusal, NamesWhatIsWrong) {
    const ReferenceReading reading = readBytes(GetParam().bytes);
    // Must be an ASSERT, because the next line dereferences the refusal and there is none when the
    // text was accepted.
    ASSERT_TRUE(reading.refused());
    EXPECT_EQ(RefusalReason(*reading.refusal), GetParam().refusal);
}

// Eight whole numbers, 3 to 10, so that two sizes put before them make a full series. None has a
// point or a comma, so they never settle or contradict how the lines above write their decimals.
const std::string kPointedTail = "3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n";

// Line numbers count from the top of the file, a skipped header included, and name the line that
// contradicts those above it. Five lines such as 1,2 are five sizes with a decimal comma, not ten,
// so the input runs out. A comma after the ninth size also counts as running out, not as an empty
// place. The UTF-16 text without a mark is cut into several literals because \0 followed by a 4
// would be read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Files, ReferenceFileRefusal,
    testing::Values(RefusalCase{"empty", "", "Input past end of file"},
                    RefusalCase{"nine_lines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n",
                                "Input past end of file"},
                    RefusalCase{"nine_and_a_comma", "1,2,3,4,5,6,7,8,9,", "Input past end of file"},
                    RefusalCase{"nine_and_blanks", "1 2 3 4 5 6 7 8 9   ", "Input past end of file"},
                    RefusalCase{"five_decimal_comma_pairs", "1,2\n3,4\n5,6\n7,8\n9,10\n", "Input past end of file"},
                    RefusalCase{"only_a_header", "Diameters\r\n", "Input past end of file"},
                    RefusalCase{"point_after_decimal_comma", "24,85\r\n25.10\r\n" + kPointedTail,
                                "Regel 2 heeft geen decimale komma, de regels erboven wel"},
                    RefusalCase{"list_after_decimal_comma", "25\n24,85\n1,2,3\n" + kPointedTail,
                                "Regel 3 heeft geen decimale komma, de regels erboven wel"},
                    RefusalCase{"decimal_comma_after_point", "24.85\r\n25.10\r\n24,85\r\n" + kPointedTail,
                                "Regel 3 heeft een decimale komma, de regels erboven niet"},
                    RefusalCase{"decimal_comma_and_point_on_one_line", "1\n24,85 25.10\n" + kPointedTail,
                                "Regel 2 heeft een decimale komma en een punt"},
                    RefusalCase{"conflict_counted_below_a_header", "Maten.\n24,85\n24.85\n" + kPointedTail,
                                "Regel 3 heeft geen decimale komma, de regels erboven wel"},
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

// Files as teachers write them, each with the words the report and the check show: what the
// old reading turned into a 0, a shifted series or half the places filled with numbers.
INSTANTIATE_TEST_SUITE_P(
    TeachersFiles, ReferenceFileRefusal,
    testing::Values(
        RefusalCase{"empty_line_between_sizes", "1\r\n2\r\n\r\n" + kPointedTail, "Regel 3 is leeg"},
        RefusalCase{"blank_line_feed_line", "1\n2\n  \n3\n4\n5\n6\n7\n8\n9\n10\n", "Regel 3 is leeg"},
        RefusalCase{"empty_line_after_nine", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n\r\n", "Regel 10 is leeg"},
        RefusalCase{"two_commas", "1,,2,3,4,5,6,7,8,9,10",
                    "Regel 1 heeft een lege plaats tussen twee scheidingstekens"},
        RefusalCase{"tab_then_comma", "1\t,2,3,4,5,6,7,8,9,10",
                    "Regel 1 heeft een lege plaats tussen twee scheidingstekens"},
        RefusalCase{"semicolon_at_line_end", "24,85;\r\n25,10;\r\n" + kPointedTail,
                    "Regel 1 heeft een lege plaats tussen twee scheidingstekens"},
        RefusalCase{"text_line_between_sizes", "1\n2\nDiameter (mm)\n" + kPointedTail,
                    "Regel 3: \"Diameter (mm)\" is geen maat"},
        RefusalCase{"header_with_a_digit", "Maten van as 3\n" + kPointedTail,
                    "Regel 1: \"Maten van as 3\" is geen maat"},
        RefusalCase{"unit_after_a_blank", "11,97 mm\r\n9,98 mm\r\n" + kPointedTail,
                    "Regel 1: \"11,97 mm\" heeft iets achter de maat"},
        RefusalCase{"unit_apart_on_the_ninth_size", "1\n2\n3\n4\n5\n6\n7\n8\n9 mm\n10\n",
                    "Regel 9: \"9 mm\" heeft iets achter de maat"},
        RefusalCase{"word_after_a_size_on_a_line_of_sizes", "1 2 3,4 (gemeten) 5,6,7,8,9,10",
                    "Regel 1: \"4 (gemeten) 5\" heeft iets achter de maat"},
        RefusalCase{"diameter_sign_before",
                    "\xC3\x98"
                    "11,97\r\n\xC3\x98"
                    "9,98\r\n" +
                        kPointedTail,
                    "Regel 1: \"\xC3\x98"
                    "11,97\" heeft een teken voor de maat"},
        RefusalCase{"letter_before", "1,x2,3,4,5,6,7,8,9,10", "Regel 1: \"x2\" heeft een teken voor de maat"},
        RefusalCase{"lone_sign_before", "1\n- 2\n" + kPointedTail, "Regel 2: \"- 2\" is geen maat"},
        RefusalCase{"huge_exponent", "1e99,2,3,4,5,6,7,8,9,10", "Regel 1: 1e99 past niet in de tabel van les 3"},
        RefusalCase{"ten_million", "1\n10000000\n" + kPointedTail, "Regel 2: 10000000 past niet in de tabel van les 3"},
        RefusalCase{"minus_a_million_with_its_unit", "-1000000mm,2,3,4,5,6,7,8,9,10",
                    "Regel 1: -1000000mm past niet in de tabel van les 3"},
        RefusalCase{"numbered_lines",
                    "1 24,85\r\n2 25,10\r\n3 26,5\r\n4 27\r\n5 28\r\n6 29\r\n7 30\r\n8 31\r\n9 32\r\n10 33\r\n",
                    "De eerste kolom telt 1, 2, 3, ...: dat zijn volgnummers, geen maten"},
        RefusalCase{"numbered_with_points_under_a_header",
                    "Nr. Maat\n1. 24,85\n2. 25,10\n3. 26,5\n4. 27\n5. 28\n6. 29\n7. 30\n8. 31\n9. 32\n10. 33\n",
                    "De eerste kolom telt 1, 2, 3, ...: dat zijn volgnummers, geen maten"},
        RefusalCase{"numbered_with_semicolons", "1;24.85\n2;25.10\n3;26.5\n4;27\n5;28\n",
                    "De eerste kolom telt 1, 2, 3, ...: dat zijn volgnummers, geen maten"}),
    [](const testing::TestParamInfo<RefusalCase>& c) { return c.param.what; });

// The inputs hold far fewer than ten sizes, yet the specific fault is what gets reported: "11,97
// mm" alone is refused for its unit and "1 24", "2 25" for its numbered lines, after two lines
// already. Only the plain "1" is refused for being too short, and that reason comes without
// advice.
TEST(ReferenceFileRefusal, TellsHowToWriteTheFileWhereTheReasonIsNew) {
    // Dereferences the refusal unchecked, so it may be called only with text that is refused.
    const auto adviceOn = [](const std::string& bytes) { return RefusalAdvice(*readBytes(bytes).refusal); };
    EXPECT_EQ(adviceOn("24,85\n25.10\n"), "Schrijf alle maten met een punt (24.85) of alle met een komma (24,85).");
    EXPECT_EQ(adviceOn("1\0\n"s), "Sla de maten op als gewone tekst, een maat per regel.");
    EXPECT_EQ(adviceOn("1 24\n2 25\n"), "Laat alleen de kolom met de maten staan, een maat per regel.");
    EXPECT_EQ(adviceOn("11,97 mm\n"), "Schrijf alleen het getal, zonder eenheid of teken: 11,97 of 11.97.");
    EXPECT_EQ(adviceOn("1\n"), "");
}

// Files lesson 3 reads as they are, each with the sizes it reads and the words the check
// shows: what would shift no size is read, not refused.
TEST(ReferenceFileNotes, SayWhatTheTeacherMayWantToLookAt) {
    // An empty list of notes is an expectation as well: the text must then be read without any
    // remark.
    struct Case {
        std::string bytes;
        MeasureSeries sizes;
        std::vector<std::string> notes;
    };
    // Notes come in file order, and for one size first the cut-off text, then the range, then the
    // table width. 50 gets no note and 60,5 does; 0 counts as too small. 999.99 just fits the
    // table, 999.999 does not because it rounds to 1000.00, and -999.99 is too wide by its sign. A
    // unit after a blank is only noted at the tenth size, "10 mm", where reading has stopped; at
    // the ninth it is refused above. Blanks, a lone semicolon and the byte 1A after the tenth size
    // pass without a note.
    const Case cases[] = {
        {"Diameter (mm)\r\n1\r\n2\r\n" + kPointedTail,
         kOneToTen,
         {"Regel 1 heeft geen cijfer en is als kopregel overgeslagen: \"Diameter (mm)\"."}},
        {"\r\n1\r\n2\r\n" + kPointedTail, kOneToTen, {"Regel 1 is leeg en overgeslagen."}},
        {"1\n2\n3\n60,5\n5\n6\n7\n8\n9\n50\n",
         {1, 2, 3, 60.5f, 5, 6, 7, 8, 9, 50},
         {"Maat 4 (regel 4) is 60,5 mm: meer dan de schroefmaten van de les meten (tot 50 mm)."}},
        {"1,2,3,4,5,6,7,8,9\n10,11,12\n",
         kOneToTen,
         {"Er staan meer dan tien maten in; les 3 leest alleen de eerste tien (tot en met regel 2)."}},
        {"1\n2\n" + kPointedTail + "\r\n\r\ngemeten door jan\r\n",
         kOneToTen,
         {"Na de tiende maat (regel 10) staat nog tekst; les 3 leest die niet."}},
        {"1\n2\n" + kPointedTail + " \t\r\n;\r\n\x1a", kOneToTen, {}},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10 mm\n",
         kOneToTen,
         {"Na de tiende maat (regel 10) staat nog tekst; les 3 leest die niet."}},
        {"Diameter\r\n11,97\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n28,95 mm\r\n",
         {11.97f, 2, 3, 4, 5, 6, 7, 8, 9, 28.95f},
         {"Regel 1 heeft geen cijfer en is als kopregel overgeslagen: \"Diameter\".",
          "Na de tiende maat (regel 11) staat nog tekst; les 3 leest die niet."}},
        {"1\n11.97mm\n" + kPointedTail,
         {1, 11.97f, 3, 4, 5, 6, 7, 8, 9, 10},
         {"Maat 2 (regel 2) is \"11.97mm\": les 3 leest alleen het getal ervan, 11.97 mm."}},
        {"24,85mm\n60,5mm\n" + kPointedTail,
         {24.85f, 60.5f, 3, 4, 5, 6, 7, 8, 9, 10},
         {"Maat 1 (regel 1) is \"24,85mm\": les 3 leest alleen het getal ervan, 24,85 mm.",
          "Maat 2 (regel 2) is \"60,5mm\": les 3 leest alleen het getal ervan, 60,5 mm.",
          "Maat 2 (regel 2) is 60,5 mm: meer dan de schroefmaten van de les meten (tot 50 mm)."}},
        {"2.485E1mm,7e,3,4,5,6,7,8,9,1.2.3",
         {24.85f, 7, 3, 4, 5, 6, 7, 8, 9, 1.2f},
         {"Maat 1 (regel 1) is \"2.485E1mm\": les 3 leest alleen het getal ervan, 2.485E1 mm.",
          "Maat 2 (regel 1) is \"7e\": les 3 leest alleen het getal ervan, 7 mm.",
          "Maat 10 (regel 1) is \"1.2.3\": les 3 leest alleen het getal ervan, 1.2 mm."}},
        {"1\n2\n3\n0\n5\n6\n7\n8\n9\n10\n",
         {1, 2, 3, 0, 5, 6, 7, 8, 9, 10},
         {"Maat 4 (regel 4) is 0 mm: 0 of minder, zo'n maat heeft geen as."}},
        {"1\n-2,5\n3\n4\n5\n6\n7\n8\n9\n10\n",
         {1, -2.5f, 3, 4, 5, 6, 7, 8, 9, 10},
         {"Maat 2 (regel 2) is -2,5 mm: 0 of minder, zo'n maat heeft geen as."}},
        {"1000,999.99,999.999,12345.678,9999999,-999999,-999.99,8,9,10",
         {1000, 999.99f, 999.999f, 12345.678f, 9999999, -999999, -999.99f, 8, 9, 10},
         {"Maat 1 (regel 1) is 1000 mm: meer dan de schroefmaten van de les meten (tot 50 mm).",
          "Maat 1 (regel 1) is 1000 mm: te breed voor de tabel van les 3, die haar toont als %1000.00.",
          "Maat 2 (regel 1) is 999.99 mm: meer dan de schroefmaten van de les meten (tot 50 mm).",
          "Maat 3 (regel 1) is 999.999 mm: meer dan de schroefmaten van de les meten (tot 50 mm).",
          "Maat 3 (regel 1) is 999.999 mm: te breed voor de tabel van les 3, die haar toont als %1000.00.",
          "Maat 4 (regel 1) is 12345.678 mm: meer dan de schroefmaten van de les meten (tot 50 mm).",
          "Maat 4 (regel 1) is 12345.678 mm: te breed voor de tabel van les 3, die haar toont als %12345.68.",
          "Maat 5 (regel 1) is 9999999 mm: meer dan de schroefmaten van de les meten (tot 50 mm).",
          "Maat 5 (regel 1) is 9999999 mm: te breed voor de tabel van les 3, die haar toont als %9999999.00.",
          "Maat 6 (regel 1) is -999999 mm: 0 of minder, zo'n maat heeft geen as.",
          "Maat 6 (regel 1) is -999999 mm: te breed voor de tabel van les 3, die haar toont als %-999999.00.",
          "Maat 7 (regel 1) is -999.99 mm: 0 of minder, zo'n maat heeft geen as.",
          "Maat 7 (regel 1) is -999.99 mm: te breed voor de tabel van les 3, die haar toont als %-999.99."}},
    };
    for (const Case& c : cases) {
        const ReferenceReading reading = readBytes(c.bytes);
        // Ends the whole test at the first refused case, so the cases after it are not tried. The
        // bytes in the message tell which one it was.
        ASSERT_FALSE(reading.refused()) << c.bytes << ": " << RefusalReason(*reading.refusal);
        EXPECT_EQ(reading.sizes, c.sizes) << c.bytes;
        // Comparing the complete list of texts also catches a note too many or two in the wrong
        // order.
        std::vector<std::string> notes;
        for (const ReferenceNote& note : reading.notes) notes.push_back(NoteText(note));
        EXPECT_EQ(notes, c.notes) << c.bytes;
    }
}

class ReferenceFileOpening : public testing::Test {
protected:
    // Gives a plain text when the file is accepted, so that a failing comparison shows what
    // happened instead of dereferencing a refusal that is not there.
    std::string failureOf(const std::filesystem::path& path) {
        const ReferenceReading reading = ReadReferenceFile(path.string());
        return reading.refused() ? RefusalReason(*reading.refusal) : "no failure";
    }

    // Must stay above folder_, whose initialiser asks it for its path.
    ScratchFolder scratch_{"schroefmaat-reference"};
    const std::filesystem::path folder_ = scratch_.path();
};

// The missing file has a fixed wording of its own, whereas the directory shows the operating
// system's message. The same path serves for both, so the missing case has to come first.
TEST_F(ReferenceFileOpening, NamesAMissingFileAndReportsTheSystemsReasonOtherwise) {
    EXPECT_EQ(failureOf(folder_ / "meetschr.ves"), "File not found");
    std::filesystem::create_directory(folder_ / "meetschr.ves");
    EXPECT_EQ(failureOf(folder_ / "meetschr.ves"), "Is a directory");
}

TEST_F(ReferenceFileOpening, ReadsAFileOnDisk) {
    const std::filesystem::path path = folder_ / "meetschr.ves";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the next line reads them.
    std::ofstream(path, std::ios::binary) << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
    EXPECT_EQ(ReadReferenceFile(path.string()).sizes, kOneToTen);
}

TEST_F(ReferenceFileOpening, RefusesAFileOverSixtyFourKibibytesByItsSize) {
    const std::filesystem::path path = folder_ / "meetschr.ves";
    std::ofstream(path, std::ios::binary) << "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n";
    // Growing the file fills it with zero bytes behind the tenth size, where they are not read. At
    // exactly the limit of 65536 bytes the sizes therefore still come through, and one byte more
    // is refused although the sizes have not changed.
    std::filesystem::resize_file(path, kReferenceFileMaxBytes);
    EXPECT_EQ(ReadReferenceFile(path.string()).sizes, kOneToTen);
    std::filesystem::resize_file(path, kReferenceFileMaxBytes + 1);
    EXPECT_EQ(failureOf(path), "Bestand te groot: 65537 bytes, hoogstens 65536");
}

// Neither may wait: opening a FIFO without a writer would block, a device never ends.
TEST_F(ReferenceFileOpening, RefusesAFifoAndADeviceAtOnce) {
    // The FIFO carries the usual file name, so only its kind can give it away. If the reader did
    // wait, this test would hang rather than fail.
    const std::filesystem::path fifo = folder_ / "meetschr.ves";
    // Mode 0600 lets the owner read it, so the refusal below cannot come from missing permission.
    ASSERT_EQ(mkfifo(fifo.string().c_str(), 0600), 0);
    EXPECT_EQ(failureOf(fifo), "Geen gewoon bestand maar een apparaat of FIFO");
    EXPECT_EQ(failureOf("/dev/zero"), "Geen gewoon bestand maar een apparaat of FIFO");
    EXPECT_EQ(RefusalAdvice(*ReadReferenceFile("/dev/zero").refusal),
              "Zet de maten in een gewoon tekstbestand met deze naam.");
}

// The web page hands the file over instead of a path: it is read and refused as one on disk.
TEST(HandedReferenceFile, IsReadAndRefusedAsAFileOnDisk) {
    // One object goes through all the states in turn, and each handing over must completely
    // replace the one before.
    HandedFile handed;
    // Reads the object afresh at each call, so the answer follows whatever was handed over last.
    const auto failure = [&handed] {
        const ReferenceReading reading = ReadReferenceSizes(handed.read(kReferenceFileMaxBytes));
        return reading.refused() ? RefusalReason(*reading.refusal) : "no failure";
    };
    EXPECT_EQ(failure(), "File not found") << "nothing handed over yet";

    handed.handBytes("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    EXPECT_EQ(ReadReferenceSizes(handed.read(kReferenceFileMaxBytes)).sizes, kOneToTen);
    handed.handBytes("1\r\n2\r\n");
    EXPECT_EQ(failure(), "Input past end of file");
    // One byte over the limit, all digits and without a line end: the size is reported, not the
    // odd contents.
    handed.handBytes(std::string(kReferenceFileMaxBytes + 1, '1'));
    EXPECT_EQ(failure(), "Bestand te groot: 65537 bytes, hoogstens 65536");

    // Known by its size alone, as a file too large to take in: far past what memory holds.
    handed.handSize(3ULL << 30);
    // 3 shifted left by 30 is 3 * 1073741824 = 3221225472. The number does not fit in 32 bits, so
    // this also checks that the size is carried and printed in a wider type.
    EXPECT_EQ(failure(), "Bestand te groot: 3221225472 bytes, hoogstens 65536");
    // The size noted for the large file must not linger and have this one refused.
    handed.handBytes("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    EXPECT_EQ(failure(), "no failure") << "a good file after a large one";

    // One its host could not read is refused with the system's reason, as a file on disk.
    handed.handFault(EACCES);
    // Compared with strerror instead of a literal, because the wording belongs to the system the
    // test runs on.
    EXPECT_EQ(failure(), std::strerror(EACCES));

    // Back to the state at the start, with the same answer as before anything was handed over.
    handed.takeAway();
    EXPECT_EQ(failure(), "File not found");
}

}  // namespace
