#include <gtest/gtest.h>

#include "app/results_csv.h"

namespace {

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char ch : line.substr(0, line.size() - 2)) {
        if (ch == ';') {
            fields.emplace_back();
        } else {
            fields.back() += ch;
        }
    }
    return fields;
}

MeasuringResults sampleMeasuring() {
    MeasuringResults results;
    results.ReferenceSizes = {24.85f, 9.85f, 0.5f, 12.0f, 30.1f, 5.05f, 19.99f, 1.25f, 100.0f, 7.3f};
    results.EntryTexts = {"24.8", "9.871", ".5", "12", "", ".", "19.99", "1.25", "100.", "007.3"};
    results.Verdicts[0] = Verdict::TooSmall;
    results.Verdicts[4] = Verdict::TooLarge;
    results.ErrorCount = 2;
    return results;
}

}  // namespace

TEST(ResultsCsv, NumbersTakeADecimalCommaInTheirShortestForm) {
    const std::pair<float, const char*> cases[] = {
        {24.85f, "24,85"},
        {0.5f, "0,5"},
        {10.0f, "10"},
        {0.0f, "0"},
        {-1.5f, "-1,5"},
        {9.871f, "9,871"},
        {1e-5f, "1e-05"},
        {123456.7f, "123456,7"},
        {100.0f, "100"},
        {1e20f, "1e+20"},
        {1.0f / 3, "0,33333334"},
        {16777216.0f, "16777216"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CsvNumber(value), text) << text;
}

TEST(ResultsCsv, TextIsQuotedOnlyWhereItMustBe) {
    const std::pair<const char*, const char*> cases[] = {
        {"lokaal-12", "lokaal-12"},
        {"", ""},
        {"a;b", "\"a;b\""},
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
    ASSERT_EQ(names.size(), 38u);
    EXPECT_EQ(names[0], "Datum en tijd");
    EXPECT_EQ(names[2], "Les");
    EXPECT_EQ(names[3], "DEEL 1 goed");
    EXPECT_EQ(names[6], "Referentie 1");
    EXPECT_EQ(names[16], "Invoer 1");
    EXPECT_EQ(names[35], "Oordeel 10");
    EXPECT_EQ(names[36], "Fouten");
    EXPECT_EQ(names[37], "Cijfer");
    EXPECT_EQ(header.substr(header.size() - 2), "\r\n");
}

TEST(ResultsCsv, ALessonTwoLineHasItsTotalsAndTheMarkAsShown) {
    const ReadingScore score{10, 7, 4, 10 - 9 / 3.5f};
    const std::string line = ReadingResultsLine("2026-09-01T10:04:05", "lokaal 12", score);
    const auto fields = fieldsOf(line);
    ASSERT_EQ(fields.size(), 38u);
    EXPECT_EQ(fields[0], "2026-09-01T10:04:05");
    EXPECT_EQ(fields[1], "lokaal 12");
    EXPECT_EQ(fields[2], "2");
    EXPECT_EQ(fields[3], "10");
    EXPECT_EQ(fields[4], "7");
    EXPECT_EQ(fields[5], "4");
    for (std::size_t i = 6; i < 37; ++i) EXPECT_EQ(fields[i], "") << i;
    EXPECT_EQ(fields[37], "7,4");
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
}

TEST(ResultsCsv, ALessonThreeLineHasSizesEntriesVerdictsErrorsAndMark) {
    const auto fields = fieldsOf(MeasuringResultsLine("2026-09-01T10:30:00", "pc1", sampleMeasuring()));
    ASSERT_EQ(fields.size(), 38u);
    EXPECT_EQ(fields[2], "3");
    for (std::size_t i = 3; i < 6; ++i) EXPECT_EQ(fields[i], "") << i;
    const char* references[] = {"24,85", "9,85", "0,5", "12", "30,1", "5,05", "19,99", "1,25", "100", "7,3"};
    const char* entries[] = {"24,8", "9,871", ",5", "12", "", ",", "19,99", "1,25", "100,", "007,3"};
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(fields[6 + k], references[k]) << k;
        EXPECT_EQ(fields[16 + k], entries[k]) << k;
    }
    EXPECT_EQ(fields[26], "te klein");
    EXPECT_EQ(fields[27], "goed");
    EXPECT_EQ(fields[30], "te groot");
    EXPECT_EQ(fields[36], "2");
    EXPECT_EQ(fields[37], "8");
}

TEST(ResultsCsv, DateAndTimeInIso8601) {
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 8;
    time.tm_mday = 1;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    EXPECT_EQ(IsoDateTime(time), "2026-09-01T09:05:07");
}
