/*
 * Checks the text of the results CSV: how numbers, texts, dates and offsets are written, and which
 * column each value of a lesson 2 or lesson 3 line lands in. Whole lines are built from a shared
 * stamp and taken apart again by fieldsOf, so the column checks see values without their quotes,
 * while the number and text tests compare the exact quoting. Both lessons share one layout of 41
 * columns and leave the other's columns empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "results/results_csv.h"
#include "results/results_reports.h"

namespace {

// The fields as a spreadsheet reads them: split at semicolons outside quotes, quotes taken off.
std::vector<std::string> fieldsOf(const std::string& line) {
    // Starting with one empty field keeps back() valid and gives one field more than there are
    // separators, so empty fields at the end count too.
    std::vector<std::string> fields(1);
    bool quoted = false;
    const std::string body = line.substr(0, line.size() - 2);
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char ch = body[i];
        // Inside quotes a doubled quote stands for one: "a""b" yields a"b. The extra step of i
        // keeps the second from closing the field.
        if (ch == '"' && quoted && i + 1 < body.size() && body[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ';' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += ch;
        }
    }
    return fields;
}

// The comma in the name makes its field a quoted one, which the column checks must still see as a
// single field.
const ResultsStamp kStamp{"2026-09-01 10:04:05", "UTC+02:00", "jan", "de Vries, Jan", "lokaal 12"};

MeasuringResults sampleMeasuring() {
    MeasuringResults results;
    results.ReferenceSizes = {24.85f, 9.85f, 0.5f, 12.0f, 30.1f, 5.05f, 19.99f, 1.25f, 100.0f, 7.3f};
    // Odd entries on purpose: empty, a lone point, a point at either end and leading zeros, to
    // show that typed text is not tidied up as a number.
    results.EntryTexts = {"24.8", "9.871", ".5", "12", "", ".", "19.99", "1.25", "100.", "007.3"};
    results.Verdicts[0] = Verdict::TooSmall;
    results.Verdicts[4] = Verdict::TooLarge;
    results.ErrorCount = 2;
    return results;
}

}  // namespace

// A decimal comma is quoted, so a spreadsheet that also splits at commas keeps the number whole.
TEST(ResultsCsv, NumbersTakeADecimalCommaInTheirShortestForm) {
    // The shortest form is the fewest digits that still give back the same float, so a third ends
    // in 34. Without a comma no quotes are needed, as with 10 and 1e-05.
    const std::pair<float, const char*> cases[] = {
        {24.85f, "\"24,85\""},
        {0.5f, "\"0,5\""},
        {10.0f, "10"},
        {0.0f, "0"},
        {-1.5f, "\"-1,5\""},
        {9.871f, "\"9,871\""},
        {1e-5f, "1e-05"},
        {123456.7f, "\"123456,7\""},
        {100.0f, "100"},
        {1e20f, "1e+20"},
        {1.0f / 3, "\"0,33333334\""},
        {16777216.0f, "16777216"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CsvNumber(value), text) << text;
}

TEST(ResultsCsv, TextIsQuotedOnlyWhereItMustBe) {
    // Separators, quotes, line breaks and spaces at the edges call for quotes. A text starting
    // with =, +, - or @ gets an apostrophe instead, as a spreadsheet could take it for a formula;
    // a negative number from CsvNumber gets none.
    const std::pair<const char*, const char*> cases[] = {
        {"lokaal-12", "lokaal-12"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {"de Vries, Jan", "\"de Vries, Jan\""},
        {"a\tb", "\"a\tb\""},
        {"24,85", "\"24,85\""},
        {"zeg \"ja\"", "\"zeg \"\"ja\"\"\""},
        {"twee\nregels", "\"twee\nregels\""},
        {" rand", "\" rand\""},
        {"rand ", "\"rand \""},
        {"=1+1", "'=1+1"},
        {"+31", "'+31"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-pc", "'-pc"},
        {"computer é", "computer é"},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(CsvText(text), field) << text;
}

TEST(ResultsCsv, TheHeaderNamesEveryColumnOnce) {
    const std::string header = ResultsHeader();
    ASSERT_EQ(header.substr(0, 3), "\xEF\xBB\xBF");
    const auto names = fieldsOf(header.substr(3));
    // Five columns for who and when, one for the lesson, three for its parts, three groups of ten
    // for lesson 3, then errors and mark: 41. The check is an ASSERT because the indexes below
    // rely on it.
    ASSERT_EQ(names.size(), 41u);
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "Datum en tijd"}, {1, "Tijdzone"},    {2, "Account"},     {3, "Leerling"},
        {4, "Computer"},      {5, "Les"},         {6, "DEEL 1 goed"}, {9, "Referentie 1"},
        {19, "Invoer 1"},     {38, "Oordeel 10"}, {39, "Fouten"},     {40, "Cijfer"},
    };
    for (const auto& [index, name] : cases) EXPECT_EQ(names[index], name) << index;
    EXPECT_EQ(header.substr(header.size() - 2), "\r\n");
}

TEST(ResultsCsv, ALessonTwoLineHasWhoAndWhenItsTotalsAndTheMarkAsShown) {
    // 9 / 3.5 is 2.571, so the mark is 7.429; the line must carry it as 7,4, rounded to one
    // decimal.
    const ReadingScore score{10, 7, 4, 10 - 9 / 3.5f};
    const std::string line = ReadingResultsLine(kStamp, score);
    const auto fields = fieldsOf(line);
    ASSERT_EQ(fields.size(), 41u);
    const char* start[] = {
        "2026-09-01 10:04:05", "UTC+02:00", "jan", "de Vries, Jan", "lokaal 12", "2", "10", "7", "4"};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(fields[i], start[i]) << i;
    // Columns 9 to 39 belong to lesson 3 and stay empty, but their separators must be there or the
    // mark would slip out of column 40.
    for (std::size_t i = 9; i < 40; ++i) EXPECT_EQ(fields[i], "") << i;
    EXPECT_EQ(fields[40], "7,4");
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
}

TEST(ResultsCsv, ALessonThreeLineHasSizesEntriesVerdictsErrorsAndMark) {
    const auto fields = fieldsOf(MeasuringResultsLine(kStamp, sampleMeasuring()));
    ASSERT_EQ(fields.size(), 41u);
    EXPECT_EQ(fields[5], "3");
    for (std::size_t i = 6; i < 9; ++i) EXPECT_EQ(fields[i], "") << i;
    const char* references[] = {"24,85", "9,85", "0,5", "12", "30,1", "5,05", "19,99", "1,25", "100", "7,3"};
    // Only the point changes, into a comma: "100." becomes "100," and "007.3" keeps its zeros,
    // whereas the reference 12.0 is written as a number, 12.
    const char* entries[] = {"24,8", "9,871", ",5", "12", "", ",", "19,99", "1,25", "100,", "007,3"};
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(fields[9 + k], references[k]) << k;
        EXPECT_EQ(fields[19 + k], entries[k]) << k;
    }
    // Verdicts start at column 29, so Verdicts[4] is in 33; column 30 shows one the sample left
    // alone.
    EXPECT_EQ(fields[29], "te klein");
    EXPECT_EQ(fields[30], "goed");
    EXPECT_EQ(fields[33], "te groot");
    EXPECT_EQ(fields[39], "2");
    // Ten less the two errors.
    EXPECT_EQ(fields[40], "8");
}

TEST(ResultsCsv, DateTimeAndTheOffsetThatMakesItUnambiguous) {
    // tm counts years from 1900 and months from 0, so month 8 is September.
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 8;
    time.tm_mday = 1;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    EXPECT_EQ(IsoDateTime(time), "2026-09-01 09:05:07");
    // The sign holds for hours and minutes together: -12600 seconds is three and a half hours
    // behind, -03:30.
    const std::pair<long, const char*> offsets[] = {
        {7200, "UTC+02:00"}, {3600, "UTC+01:00"}, {0, "UTC+00:00"}, {-12600, "UTC-03:30"}, {20700, "UTC+05:45"}};
    for (const auto& [seconds, text] : offsets) EXPECT_EQ(UtcOffsetText(seconds), text) << seconds;
}

// Two lessons an hour apart in the night the clocks go back read the same local time; the
// offset tells them apart.
TEST(ResultsCsv, TheAutumnClockChangeLeavesNoTwoStampsAlike) {
    const char* before = std::getenv("TZ");
    // Copied because setenv may invalidate what getenv returned; the pointer itself then serves
    // only to tell an unset TZ from an empty one.
    const std::string saved = before != nullptr ? before : "";
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    const std::time_t firstHalfPastTwo = 1792888210;  // 2026-10-25 00:30:10 UTC
    // Both stamps are taken while the zone set above is in force. The first falls in summer time,
    // 00:30 UTC plus two hours; the second is 01:30 UTC plus one hour, after the change at 01:00
    // UTC.
    const ResultsStamp first = LocalStamp(firstHalfPastTwo, "jan", "pc");
    const ResultsStamp second = LocalStamp(firstHalfPastTwo + 3600, "jan", "pc");
    // The zone belongs to the whole process, so it is put back before the checks, for the tests
    // that run later.
    if (before != nullptr)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(first.dateTime, "2026-10-25 02:30:10");
    EXPECT_EQ(second.dateTime, "2026-10-25 02:30:10");
    EXPECT_EQ(first.utcOffset, "UTC+02:00");
    EXPECT_EQ(second.utcOffset, "UTC+01:00");
}
