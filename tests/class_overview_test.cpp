/*
 * Tests the way from the text of results files to the class overview: lines are read into records
 * and problems, joined and sorted, then written as a page, a combined CSV and a workbook. The
 * tests of reading, joining and the page work on texts in memory, made mostly with the program's
 * own line writers so that they follow its layout. The OverviewCommand tests run the whole command
 * on files in a scratch folder and look at its status, its two streams and the files it leaves in
 * the current folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "results/class_overview.h"
#include "results/class_overview_command.h"
#include "results/class_overview_page.h"
#include "results/results_csv.h"
#include "results/results_place.h"
#include "results/results_reading.h"
#include "tests/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Builds the results of lesson 3 from what was typed. The verdicts are stored as given and not
// worked out from the entries, so a test must keep the two in step itself. The references are
// fixed: 24.85 and 9.85, then 1 to 8.
MeasuringResults measured(const std::array<const char*, kMeasureCount>& entries, std::array<Verdict, 10> verdicts) {
    MeasuringResults results;
    results.ReferenceSizes = {24.85f, 9.85f, 1, 2, 3, 4, 5, 6, 7, 8};
    for (std::size_t k = 0; k < kMeasureCount; ++k) {
        results.EntryTexts[k] = entries[k];
        results.Verdicts[k] = verdicts[k];
        // Too large and too small weigh the same: each is one error.
        if (verdicts[k] != Verdict::Right) results.ErrorCount += 1;
    }
    return results;
}

// The empty braces give each element the value zero, so this holds only while Verdict::Right is
// the enumerator with that value.
constexpr std::array<Verdict, 10> kAllRight{};

// The default account is the one the reading tests give as the owner of the file, so a line counts
// there unless a test changes its account.
ResultsStamp stamp(const char* dateTime, const char* pupil, const char* account = "jan") {
    return {dateTime, "UTC+02:00", account, pupil, "pc1"};
}

// The older header has 38 columns, without the account and the pupil. Its byte order mark stands
// in a literal of its own: a hexadecimal escape takes every hexadecimal digit after it, so the D
// of "Datum" would otherwise become part of \xBF.
const std::string kPreviousHeader =
    "\xEF\xBB\xBF"
    "Datum en tijd;Computer;Les;DEEL 1 goed;DEEL 2 goed;DEEL 3 goed;Referentie 1;Referentie 2;Referentie 3;"
    "Referentie 4;Referentie 5;Referentie 6;Referentie 7;Referentie 8;Referentie 9;Referentie 10;Invoer 1;Invoer 2;"
    "Invoer 3;Invoer 4;Invoer 5;Invoer 6;Invoer 7;Invoer 8;Invoer 9;Invoer 10;Oordeel 1;Oordeel 2;Oordeel 3;"
    "Oordeel 4;Oordeel 5;Oordeel 6;Oordeel 7;Oordeel 8;Oordeel 9;Oordeel 10;Fouten;Cijfer\r\n";

// Gives a reference into the record, so the record must outlive its use.
const std::string& field(const ResultsRecord& record, const char* column) {
    return record.fields[ResultsColumn(column)];
}

}  // namespace

// Columns are found by their names, so the previous layout reads as well as this one.
TEST(ResultsReading, BothLayoutsGiveTheSameFieldsByName) {
    // The pupil's name holds the separator and quotes, so it comes back whole only if writing and
    // reading agree on the quoting.
    const std::string now =
        ResultsHeader() + ReadingResultsLine(stamp("2026-09-01 10:00:00", "Piet; \"P\""), {10, 7, 4, 7.4f});
    // A line of lesson 2: the references, entries, verdicts and errors, 31 fields, are empty. The
    // mark has its decimal comma without quotes, which the semicolon as separator allows.
    const std::string previous =
        kPreviousHeader + "2025-09-01T10:00:00;pc2;2;9;8;7;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;8,1\r\n";
    const ResultsReading a = ReadResultsText(now, "a.csv");
    const ResultsReading b = ReadResultsText(previous, "b.csv");
    ASSERT_EQ(a.records.size(), 1u);
    ASSERT_EQ(b.records.size(), 1u);
    EXPECT_TRUE(a.problems.empty() && b.problems.empty());
    EXPECT_EQ(field(a.records[0], "Leerling"), "Piet; \"P\"");
    EXPECT_EQ(field(a.records[0], "Cijfer"), "7,4");
    EXPECT_EQ(field(b.records[0], "Computer"), "pc2");
    EXPECT_EQ(field(b.records[0], "DEEL 3 goed"), "7");
    // A column that the older layout lacks reads as empty; the fields after it do not shift.
    EXPECT_EQ(field(b.records[0], "Account"), "");
    EXPECT_EQ(b.records[0].source, "b.csv, regel 2");
}

// What is no results file, or no whole line of one, is named with its place; the rest counts.
TEST(ResultsReading, WhatCannotBeCountedIsNamedAndTheRestCounts) {
    const std::string line = ReadingResultsLine(stamp("2026-09-01 10:00:00", "Piet"), {10, 7, 4, 7.4f});
    struct Case {
        std::string text;
        std::size_t records;
        std::string problem;
    };
    // Too few fields are named in two ways. The last line, cut after 60 characters and so without
    // a line end, is broken off; "1;2;3" with its line end is wrong. The text with null bytes
    // gives its length, 6, since a plain literal would end at the first of them. Empty lines
    // between two good ones are neither counted nor named.
    const Case cases[] = {
        {"Naam;Klas\r\nJan;2b\r\n", 0,
         "x.csv: de eerste regel is niet de kop van een resultatenbestand van schroefmaat; het bestand telt niet mee."},
        {"", 0, "x.csv: het bestand is leeg."},
        {std::string("PK\x03\x04\0\0", 6), 0, "x.csv: geen tekst, dus geen resultatenbestand van schroefmaat."},
        {ResultsHeader() + line + line.substr(0, 60), 1,
         "x.csv, regel 3: afgebroken (18 velden, de kop heeft er 41); de regel telt niet mee."},
        {ResultsHeader() + "1;2;3\r\n" + line, 1,
         "x.csv, regel 2: verkeerd (3 velden, de kop heeft er 41); de regel telt niet mee."},
        {ResultsHeader() + line + "\r\n\r\n" + line, 2, ""},
    };
    for (const Case& c : cases) {
        const ResultsReading reading = ReadResultsText(c.text, "x.csv");
        // The problem is printed with a failure, as it tells the cases apart.
        EXPECT_EQ(reading.records.size(), c.records) << c.problem;
        EXPECT_EQ(reading.problems,
                  c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem});
    }
}

// A line counts only with what the lessons can give, and in a pupil's own file only as that
// pupil's: each other line is named with why, and of a file of many only the first few.
TEST(ResultsReading, ALineCountsOnlyWithWhatALessonGivesAndOnlyAsItsFilesAccount) {
    const std::string two = ReadingResultsLine(stamp("2026-09-01 10:00:00", "Piet"), {10, 7, 4, 7.4f});
    const std::string three =
        MeasuringResultsLine(stamp("2026-09-01 11:00:00", "Piet"),
                             measured({"24,85", "9,85", "1", "2", "3", "4", "5", "6", "7", "8"}, kAllRight));
    // Works on its own copy, so the lines above stay as they are, and changes the first place
    // found only. A text that does not occur makes replace throw std::out_of_range, so a case
    // cannot pass with a line that was never changed.
    const auto changed = [](std::string line, const std::string& from, const std::string& to) {
        return line.replace(line.find(from), from.size(), to);
    };
    // The texts to replace take in their neighbours to hit one field. An 8 is both the tenth
    // reference and the tenth entry, but only the entry stands before a verdict, as ";8;goed;".
    // The text from "24,85" to 1 occurs among references and entries alike, and the first place is
    // the references. Parts run from 0 and marks from 1, so a mark of 0 is refused.
    const struct {
        std::string line;
        std::string problem;  // empty: it counts
    } cases[] = {
        {two, ""},
        {three, ""},
        {changed(two, ";10;7;4;", ";1e308;7;4;"), "DEEL 1 goed \"1e308\" is geen getal van 0 tot en met 10"},
        {changed(two, ";10;7;4;", ";10;-1;4;"), "DEEL 2 goed \"-1\" is geen getal van 0 tot en met 10"},
        {changed(two, "\"7,4\"\r", "1e300\r"), "Cijfer \"1e300\" is geen getal van 1 tot en met 10"},
        {changed(two, "\"7,4\"\r", "0\r"), "Cijfer \"0\" is geen getal van 1 tot en met 10"},
        {changed(three, ";8;goed;", ";1e999;goed;"),
         "Invoer 10 \"1e999\" kan niet met de toetsen van les 3 getypt zijn"},
        {changed(three, ";\"24,85\";\"9,85\";1;", ";\"24,85\";\"9,85\";1e30;"),
         "Referentie 3 \"1e30\" is geen maat die het meetbestand kan geven"},
        {changed(three, ";\"24,85\";\"9,85\";1;", ";\"24,85\";\"9,85\";0;"), ""},
        {changed(two, ";jan;", ";piet;"), "de regel noemt de account \"piet\", het bestand is van jan"},
        {changed(two, ";pc1;2;", ";pc1;4;"), "geen les 2 of 3"},
    };
    for (const auto& c : cases) {
        // The account given here turns on the check of whose line it is; the same line of "piet"
        // counts further on, where none is given.
        const ResultsReading reading = ReadResultsText(ResultsHeader() + c.line, "x.csv", std::string("jan"));
        EXPECT_EQ(reading.records.size(), c.problem.empty() ? 1u : 0u) << c.line;
        EXPECT_EQ(reading.problems, c.problem.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{"x.csv, regel 2: " + c.problem +
                                                                                 "; de regel telt niet mee."});
    }
    // Without an account to belong to (one file the teacher named) any account counts.
    EXPECT_EQ(ReadResultsText(ResultsHeader() + changed(two, ";jan;", ";piet;"), "x.csv").records.size(), 1u);

    std::string flood = ResultsHeader();
    // Each of these lines has just two empty fields, so each is a problem of its own.
    for (int i = 0; i < 1000; ++i) flood += ";\r\n";
    const ResultsReading reading = ReadResultsText(flood + two, "vol.csv");
    // The good line stands after all the wrong ones: reading must go on when the problems are no
    // longer listed one by one.
    EXPECT_EQ(reading.records.size(), 1u);
    ASSERT_EQ(reading.problems.size(), static_cast<std::size_t>(kShownProblemsPerFile) + 1);
    EXPECT_EQ(reading.problems.back(), "vol.csv: en nog 980 regels die niet meetellen.");
}

TEST(ResultsReading, NumbersAsTheProgramWritesThem) {
    // A comma may stand first or last, but not alone. "nan" and "0x1A" are texts that strtod would
    // take as numbers, so they show that the reading is stricter than that.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"24,85", 24.85},   {",5", 0.5},         {"10", 10.0},           {"100,", 100.0},       {"1e-05", 1e-5},
        {"", std::nullopt}, {",", std::nullopt}, {"goed", std::nullopt}, {"nan", std::nullopt}, {"0x1A", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(NumberIn(text), value) << text;
}

// A line in two files (a copy, or one file given twice) counts once; lines are sorted by
// pupil (the typed name, else the account) and date; the class figures count each line once.
TEST(ClassOverview, CountsEachLineOnceSortedByPupilAndDate) {
    // Zoe's entries differ from the references in two places: the second is 9,9 where 9,85 is
    // right, and the tenth is empty. The two verdicts below go with them.
    std::array<const char*, 10> entries = {"24,85", "9,9", "1", "2", "3", "4", "5", "6", "7", ""};
    std::array<Verdict, 10> verdicts = kAllRight;
    verdicts[1] = Verdict::TooLarge;
    verdicts[9] = Verdict::TooSmall;
    // The lines stand out of order on purpose, by pupil and by date. Those of anna have no typed
    // name, so the account must take its place.
    const std::string file =
        ResultsHeader() + MeasuringResultsLine(stamp("2026-09-02 09:00:00", "Zoe"), measured(entries, verdicts)) +
        ReadingResultsLine(stamp("2026-09-01 10:00:00", "", "anna"), {10, 6, 2, 6.0f}) +
        ReadingResultsLine(stamp("2026-09-01 09:00:00", "", "anna"), {8, 8, 8, 8.0f}) +
        MeasuringResultsLine(stamp("2026-09-01 11:00:00", "Bram"),
                             measured({"24,85", "9,85", "1", "2", "3", "4", "5", "6", "7", "8"}, kAllRight));
    // The same four lines under two file names: eight are read, and the second four are the
    // duplicates.
    const ClassOverview overview =
        BuildClassOverview({ReadResultsText(file, "a.csv"), ReadResultsText(file, "kopie.csv")});
    EXPECT_EQ(overview.files, 2);
    EXPECT_EQ(overview.duplicates, 4);
    ASSERT_EQ(overview.records.size(), 4u);
    // By the plain order of characters "Bram" and "Zoe" would come before "anna", since capitals
    // go first; the order expected here does not look at the case.
    const char* order[][2] = {{"anna", "2026-09-01 09:00:00"},
                              {"anna", "2026-09-01 10:00:00"},
                              {"Bram", "2026-09-01 11:00:00"},
                              {"Zoe", "2026-09-02 09:00:00"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(PupilOf(overview.records[i]), order[i][0]) << i;
        EXPECT_EQ(field(overview.records[i], "Datum en tijd"), order[i][1]) << i;
    }
    EXPECT_EQ(overview.lessonTwo.lines, 2);
    // Means of anna's two lines: (10 + 8) / 2 = 9 for the first part, (2 + 8) / 2 = 5 for the
    // third and (6 + 8) / 2 = 7 for the mark.
    EXPECT_DOUBLE_EQ(overview.lessonTwo.deel[0], 9);
    EXPECT_DOUBLE_EQ(overview.lessonTwo.deel[2], 5);
    EXPECT_DOUBLE_EQ(overview.lessonTwo.mark, 7);
    EXPECT_EQ(overview.lessonThreeLines, 2);
    const MeasurePosition& second = overview.lessonThree[1];
    EXPECT_EQ(second.right, 1);
    EXPECT_EQ(second.lines, 2);
    // The reference was given as a float, so it is near 9.85 but not equal to the double.
    EXPECT_NEAR(second.reference, 9.85, 1e-6);
    ASSERT_EQ(second.deviations.size(), 2u);
    // Zoe is 9.9 - 9.85 = 0.05 off and Bram 0. Taking the sum leaves open which of the two comes
    // first.
    EXPECT_NEAR(second.deviations[0] + second.deviations[1], 0.05, 1e-6);
    EXPECT_EQ(overview.lessonThree[9].deviations.size(), 1u);  // an empty entry has no deviation
    // Bram's 8 is the right one; Zoe's empty entry counts as a line but not as right.
    EXPECT_EQ(overview.lessonThree[9].right, 1);
}

// The combined file is this layout whatever the files were, and keeps what came from a
// pupil's machine from starting a formula.
TEST(ClassOverview, TheCombinedFileIsOneResultsFileInThisLayout) {
    // The computer's name is a formula here, in a file of the older layout, so one line tests both
    // the change of layout and the guard.
    const std::string previous =
        kPreviousHeader + "2025-09-01T10:00:00;=1+1;2;9;8;7;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;8,1\r\n";
    const ClassOverview overview = BuildClassOverview({ReadResultsText(previous, "oud.csv")});
    const std::string combined = CombinedResultsCsv(overview);
    const ResultsReading again = ReadResultsText(combined, "samen.csv");
    ASSERT_EQ(again.records.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so the file must begin with
    // the header, its first bytes included.
    EXPECT_EQ(combined.rfind(ResultsHeader(), 0), 0u);
    // The apostrophe is part of the field once it is written, so it is still there when the file
    // is read back.
    EXPECT_EQ(field(again.records[0], "Computer"), "'=1+1");
    EXPECT_EQ(field(again.records[0], "Cijfer"), "8,1");
    // The mark had no quotes in the older file; the combined file writes it with them, as it does
    // for a new line.
    EXPECT_NE(combined.find(";\"8,1\"\r\n"), std::string::npos);
    // Read back, the combined file's lines are the same lines: a second round adds nothing.
    EXPECT_EQ(BuildClassOverview({again, ReadResultsText(combined, "nog eens.csv")}).records.size(), 1u);

    // A line of this layout goes as it was, but one forged with a formula is guarded too.
    const std::string own = ReadingResultsLine(stamp("2026-09-01 10:00:00", "Piet"), {10, 7, 4, 7.4f});
    // Only the name differs from the line above. Without that the two would be one line, counted
    // once.
    std::string forged = own;
    forged.replace(forged.find("Piet"), 4, "=HYPERLINK(1)");
    const std::string both =
        CombinedResultsCsv(BuildClassOverview({ReadResultsText(ResultsHeader() + own + forged, "x")}));
    // The whole line must occur, quotes and line end included, so a line without a formula goes
    // through unchanged.
    EXPECT_NE(both.find(own), std::string::npos);
    // Looks for the equals sign straight after the separator, where a spreadsheet would take it as
    // the start of a formula. The guard puts an apostrophe between them.
    EXPECT_EQ(both.find(";=HYPERLINK"), std::string::npos);
    EXPECT_NE(both.find(";'=HYPERLINK(1);"), std::string::npos) << both;
}

// Every field comes from a pupil's machine: none reaches the page as markup.
TEST(ClassOverviewPage, EscapesEveryFieldAndProblem) {
    // Holds all five characters that HtmlEscaped replaces, so one text tries each of them.
    const std::string hostile = "<script>alert('x')</script>&\"";
    // The text goes into every text field of the stamp but the date, and below into the file name,
    // the title and the last argument of the page.
    const std::string file =
        ResultsHeader() + ReadingResultsLine({"2026-09-01 10:00:00", hostile, hostile, hostile, hostile}, {1, 2, 3, 4});
    ResultsReading reading = ReadResultsText(file, hostile + ".csv");
    // Added by hand, so that the page has a problem with markup whatever the reading found.
    reading.problems.push_back(hostile);
    const std::string page = ClassOverviewPage(BuildClassOverview({reading}), ClassOverviewTitle(hostile), hostile);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("alert('x')"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&amp;&quot;"), std::string::npos);
    // Checks the replacements by themselves, with both kinds of quotes, which matter inside an
    // attribute.
    EXPECT_EQ(HtmlEscaped("a<b>&'\""), "a&lt;b&gt;&amp;&#39;&quot;");
}

// Gives each test a scratch folder with two good class files, a text file and a CSV that is no
// results file, and runs the command on them. The members are made in the order they are declared:
// folder_ comes first, before config_ asks for the current folder, and account_ before janFile_,
// which needs it.
class OverviewCommand : public ::testing::Test {
protected:
    // Two pupils' files, each of the account the test runs as (only an account's own file
    // counts), at two computers.
    void SetUp() override {
        fs::create_directory("klas");
        // The stream is a temporary that closes at the end of the statement, so the file is whole
        // before the command reads it.
        std::ofstream(janFile_, std::ios::binary)
            << ResultsHeader()
            << ReadingResultsLine(stamp("2026-09-01 10:00:00", "Jan", account_.c_str()), {10, 7, 4, 7.4f});
        std::ofstream("klas/" + ClassFileName(account_, "pc2"), std::ios::binary)
            << ResultsHeader()
            << ReadingResultsLine(stamp("2026-09-01 10:05:00", "Piet", account_.c_str()), {9, 9, 9, 9.1f});
        std::ofstream("klas/notities.txt") << "geen resultaten\n";
        // Has the ending of a results file but another header, so each run on the folder names it
        // as a problem; notities.txt is passed over in silence.
        std::ofstream("klas/lijst.csv") << "Naam;Klas\n";
    }
    // Empties both streams first, so a test that runs the command twice sees only the last run.
    // The files in the current folder do stay from one run to the next.
    int run(const std::vector<std::string>& places) {
        out_.str("");
        errors_.str("");
        return MakeClassOverview(
            places, [this](const char* name) { return variable(name); }, config_, out_, errors_);
    }
    // Stands in for the environment: both settings variables lead to the test's own folder and
    // every other one is unset, so the settings of whoever runs the tests play no part. The
    // pointer given back belongs to config_ and holds as long as that is not changed.
    const char* variable(const char* name) {
        const std::string key = name;
        if (key == "XDG_CONFIG_HOME" || key == "XDG_CONFIG_DIRS") return config_.c_str();
        return nullptr;
    }
    // A file that cannot be opened gives an empty text, so a search in it finds nothing; a test
    // that a text is absent needs another that one is present.
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    WorkingScratchFolder folder_{"schroefmaat-overview"};
    const std::string account_ = AccountName();
    const std::string janFile_ = "klas/" + ClassFileName(account_, "pc1");
    std::string config_ = (fs::current_path() / "config").string();
    std::ostringstream out_;
    std::ostringstream errors_;
};

TEST_F(OverviewCommand, ReadsAFolderOrFilesAndSaysWhereThePageIs) {
    ::mkfifo("klas/pijp.csv", 0600);
    // The pipe has no writer, so opening it to read in the usual way would wait without end: it
    // must be refused by its kind. Jan's file is given twice, in the folder and by its own name.
    EXPECT_EQ(run({"klas", janFile_}), 0);
    const std::string here = fs::current_path().string();
    EXPECT_EQ(out_.str(), "Klasoverzicht (2 resultaten): " + here + "/klasoverzicht.html\nAlle regels samen: " + here +
                              "/klasoverzicht.csv\nVoor het rekenblad: " + here + "/klasoverzicht.xlsx\n");
    // The whole text is compared, so nothing may be said of notities.txt or of the file given
    // twice.
    EXPECT_EQ(errors_.str(),
              "schroefmaat: klas/lijst.csv: de eerste regel is niet de kop van een resultatenbestand van schroefmaat; "
              "het bestand telt niet mee.\n"
              "schroefmaat: klas/pijp.csv: het is geen gewoon bestand; het bestand telt niet mee.\n");
    const std::string page = contents("klasoverzicht.html");
    // The five are the two class files, lijst.csv, pijp.csv and Jan's file once more by its own
    // name. Its one line is the duplicate.
    EXPECT_NE(page.find("2 resultaten uit 5 bestanden (1 dubbel, eenmaal geteld)"), std::string::npos);
    // Named after the class folder read; the workbook is a zip file, made whole.
    EXPECT_NE(page.find("<h1>Klasoverzicht schroefmaat: klas</h1>"), std::string::npos);
    EXPECT_EQ(contents("klasoverzicht.xlsx").substr(0, 4), "PK\x03\x04");
    EXPECT_NE(page.find("<td>Piet"), std::string::npos);
    EXPECT_NE(page.find("klas/lijst.csv: de eerste regel"), std::string::npos);
    const ResultsReading combined = ReadResultsText(contents("klasoverzicht.csv"), "samen");
    EXPECT_EQ(combined.records.size(), 2u);
}

// Names from pupils' machines reach the terminal harmless, and five letters that name
// nothing may be the teacher's code typed in the wrong place: not repeated.
TEST_F(OverviewCommand, NamesNothingThatCouldSteerTheTerminalOrShowTheCode) {
    // The name holds the escape sequence that clears a terminal. In the message the escape
    // character becomes a question mark and the rest stays readable.
    std::ofstream("klas/\x1b[2Jwis.csv") << "Naam;Klas\n";
    // An argument of five letters that names nothing leaves the status at 0, while the missing
    // weg.csv in a later test gives 1.
    EXPECT_EQ(run({"klas", "MOTOR"}), 0);
    EXPECT_EQ(errors_.str().find('\x1b'), std::string::npos) << errors_.str();
    EXPECT_NE(errors_.str().find("klas/?[2Jwis.csv: de eerste regel"), std::string::npos) << errors_.str();
    EXPECT_EQ(errors_.str().find("MOTOR"), std::string::npos);
    EXPECT_NE(errors_.str().find("een argument van vijf letters is geen bestand of map"), std::string::npos);
}

TEST_F(OverviewCommand, WithoutArgumentsReadsTheConfiguredPlace) {
    fs::create_directories("config/schroefmaat");
    // Lies where the command looks for it: XDG_CONFIG_HOME gives the config folder, and the
    // program's own folder and file come under it.
    std::ofstream("config/schroefmaat/schroefmaat.conf")
        << "resultaten = " << fs::current_path().string() << "/klas/\n";
    EXPECT_EQ(run({}), 0);
    EXPECT_NE(out_.str().find("(2 resultaten)"), std::string::npos) << out_.str();
    // Opening the file again empties it, so this setting replaces the one above. With "uit" there
    // is no place to read, and a run without arguments ends with status 2 and asks for one.
    std::ofstream("config/schroefmaat/schroefmaat.conf") << "resultaten = uit\n";
    EXPECT_EQ(run({}), 2);
    EXPECT_NE(errors_.str().find("geef de bestanden of mappen op"), std::string::npos);
}

// A class file counts only as its account's own: a file at another account's name, one with
// a second name, and in a folder any file's lines of another account than its owner are
// named and left out. What cannot be read leaves the overview incomplete: status 1.
TEST_F(OverviewCommand, CountsOnlyWhatIsAPupilsOwnAndSaysWhatItCouldNotRead) {
    // Must be another account than the one that runs the test, even when that one is called piet
    // itself.
    const std::string other = account_ == "piet" ? "klaas" : "piet";
    // The test writes the file, so its owner is the running account while its name says another:
    // the whole file is left out.
    std::ofstream("klas/" + ClassFileName(other, "pc3"), std::ios::binary)
        << ResultsHeader() << ReadingResultsLine(stamp("2026-09-02 10:00:00", "Vals", other.c_str()), {10, 10, 10, 10});
    // This name has no account in it, so the file is read, and its line is refused for naming
    // another account than the owner.
    std::ofstream("klas/anders.csv", std::ios::binary)
        << ResultsHeader() << ReadingResultsLine(stamp("2026-09-02 11:00:00", "Ook vals", other.c_str()), {9, 9, 9, 9});
    fs::create_directory("kopie");
    // A hard link gives one file two names, and both places see the count of 2. So the file in
    // klas is left out as well as the one in kopie.
    fs::create_hard_link(janFile_, "kopie/" + ClassFileName(account_, "pc1"));
    // Leaving out what is not a pupil's own is no failure to read, so the status is still 0.
    EXPECT_EQ(run({"klas", "kopie"}), 0);
    const std::string mine = AccountAsInFileName(account_);
    for (const std::string& said :
         {"klas/" + ClassFileName(other, "pc3") + ": het bestand is van de account " + mine + ", niet van " + other +
              "; het bestand telt niet mee.",
          "klas/anders.csv, regel 2: de regel noemt de account \"" + other + "\", het bestand is van " + mine +
              "; de regel telt niet mee.",
          "kopie/" + ClassFileName(account_, "pc1") + ": het bestand heeft 2 namen (een harde koppeling)"}) {
        EXPECT_NE(errors_.str().find(said), std::string::npos) << said << "\n" << errors_.str();
        // The page has the message escaped, as some of them quote an account.
        EXPECT_NE(contents("klasoverzicht.html").find(HtmlEscaped(said)), std::string::npos) << said;
    }
    EXPECT_EQ(contents("klasoverzicht.html").find("Vals"), std::string::npos);
    EXPECT_EQ(ReadResultsText(contents("klasoverzicht.csv"), "samen").records.size(), 1u);  // Piet's; Jan's is linked

    // A file that does not exist could not be read, which does make the overview incomplete.
    EXPECT_EQ(run({"klas", "weg.csv"}), 1);
    EXPECT_NE(errors_.str().find("schroefmaat: weg.csv: het bestand bestaat niet; het bestand telt niet mee.\n"),
              std::string::npos);
    EXPECT_NE(errors_.str().find("niet alles kon gelezen worden"), std::string::npos);
    EXPECT_TRUE(fs::exists("klasoverzicht.html"));
}

// A mean that rounds to zero is 0, never -0.
TEST(ClassOverviewPage, AMeanThatRoundsToZeroHasNoSign) {
    const std::string file =
        ResultsHeader() +
        MeasuringResultsLine(stamp("2026-09-01 10:00:00", "Piet"),
                             measured({"24,85", "9,85", "1", "2", "3", "4", "5", "6", "7", "8"}, kAllRight));
    ResultsReading reading = ReadResultsText(file, "x.csv");
    ClassOverview overview = BuildClassOverview({reading});
    // Put in by hand, since the entries equal their references: with three decimals this mean
    // would be written as "-0,000".
    overview.lessonThree[0].deviations = {-0.0001};
    const std::string page = ClassOverviewPage(overview, ClassOverviewTitle(""), "nu");
    EXPECT_EQ(page.find("-0,000"), std::string::npos);
    // Looks for the whole cell, so that the zero is a figure in the table and not a part of
    // another number.
    EXPECT_NE(page.find("<td class=\"n\">0,000</td>"), std::string::npos);
}
