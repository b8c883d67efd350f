/*
 * Checks the HTML hand-in made from one line of results. Each test builds a line with the same
 * functions that write the results, reads it back as a record and renders that, so a column that
 * moved between writer and reader would show up here too. The last test also sends the record
 * through the class overview and its combined CSV.
 */
#include <gtest/gtest.h>

#include "results/class_overview.h"
#include "results/class_overview_page.h"
#include "results/result_sheet.h"
#include "results/results_csv.h"

namespace {

// The header goes in front because the reader takes the text of a whole results file; at(0) throws
// if the line was not accepted as a record.
ResultsRecord recordOf(const std::string& line) { return ReadResultsText(ResultsHeader() + line, "").records.at(0); }

}  // namespace

// The hand-in names the pupil and the lesson and, for lesson 3, puts each entry beside its
// reference with the verdict the pupil was told.
TEST(ResultSheet, LessonThreeShowsEachEntryAgainstItsReference) {
    MeasuringResults results;
    results.ReferenceSizes = {24.85f, 9.85f, 1, 2, 3, 4, 5, 6, 7, 8};
    results.EntryTexts = {"24.87", "9.9"};
    results.Verdicts[1] = Verdict::TooLarge;
    // The count is set by hand and does not follow from the single wrong verdict above; nine
    // errors give the mark 10 - 9 = 1.
    results.ErrorCount = 9;
    const std::string sheet = ResultSheetPage(
        recordOf(MeasuringResultsLine({"2026-09-01 10:00:00", "UTC+02:00", "jan", "Jan <b>", "pc"}, results)));
    EXPECT_NE(sheet.find("resultaat van les 3"), std::string::npos);
    EXPECT_NE(sheet.find("<td>Jan &lt;b&gt;</td>"), std::string::npos);
    // The verdict comes from the record and the typed point appears as a comma.
    EXPECT_NE(sheet.find("<td class=\"n\">1</td><td class=\"n\">24,85</td><td class=\"n\">24,87</td><td>goed</td>"),
              std::string::npos);
    EXPECT_NE(sheet.find("<td class=\"n\">2</td><td class=\"n\">9,85</td><td class=\"n\">9,9</td><td>te groot</td>"),
              std::string::npos);
    EXPECT_NE(sheet.find("<th>Cijfer</th><td>1</td>"), std::string::npos);
}

TEST(ResultSheet, LessonTwoShowsTheThreePartsAndTheMark) {
    const std::string sheet =
        ResultSheetPage(recordOf(ReadingResultsLine({"2026-09-01 10:00:00", "", "piet", "", "pc"}, {10, 7, 4, 7.4f})));
    // Without a full name in the stamp, the account name stands in its place.
    EXPECT_NE(sheet.find("<td>piet</td>"), std::string::npos);
    EXPECT_NE(sheet.find("<th>DEEL 2 goed</th><td>7 van 10</td>"), std::string::npos);
    EXPECT_NE(sheet.find("<th>Cijfer</th><td>7,4</td>"), std::string::npos);
    EXPECT_EQ(sheet.find("Referentie"), std::string::npos);
}

// A name as the pupil wrote it, diacritics and all, goes through the line, the overview and
// the hand-in unchanged.
TEST(ResultSheet, ANameKeepsItsLettersThroughLineOverviewAndHandIn) {
    // The literal is cut after \x87 and \x9E because the next letters, e and a, are hex digits and
    // would be read as part of the escape.
    const std::string name =
        "Zo\xC3\xAB \xC3\x87"
        "elik-\xC5\x9E"
        "ahin";
    const ResultsRecord record =
        recordOf(ReadingResultsLine({"2026-09-01 10:00:00", "UTC+02:00", "zoe", name, "pc"}, {10, 7, 4, 7.4f}));
    EXPECT_EQ(PupilOf(record), name);
    EXPECT_NE(ResultSheetPage(record).find("<td>" + name + "</td>"), std::string::npos);
    // From the inside out: the line is read, gathered into an overview, written as combined CSV,
    // then read and gathered again.
    const ClassOverview overview = BuildClassOverview({ReadResultsText(
        CombinedResultsCsv(BuildClassOverview({ReadResultsText(ResultsHeader() + record.line + "\r\n", "")})), "")});
    ASSERT_EQ(overview.records.size(), 1u);
    EXPECT_EQ(PupilOf(overview.records[0]), name);
    EXPECT_NE(ClassOverviewPage(overview, ClassOverviewTitle(""), "").find("<td>" + name + " <span"),
              std::string::npos);
}
