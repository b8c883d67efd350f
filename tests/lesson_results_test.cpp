#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/program.h"
#include "display/keys.h"
#include "display/screen_text.h"
#include "results/results_file.h"
#include "results/results_reports.h"
#include "tests/display_test_support.h"
#include "tests/real_time_wait.h"
#include "tests/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Lesson 3 from the main menu to its output menu, ten empty entries.
void queueLessonThree(HeadlessBackend& backend) {
    // The "3" picks the lesson in the main menu. Three pages of five choices follow, then ten
    // measures that are each confirmed without an entry.
    std::vector<std::string> keys = {"3"};
    for (int page = 0; page < 3; ++page) {
        for (int i = 0; i < 5; ++i) keys.push_back(kUpKey);
        keys.push_back(kSpaceKey);
    }
    for (int measure = 0; measure < 10; ++measure) keys.insert(keys.end(), {kUpKey, kSpaceKey, kSpaceKey});
    for (const auto& key : keys) backend.queueKey(key);
}

// A row gives 80 characters and a line feed, so row r, column c is found at (r - 1) * 81 + c - 1.
std::string wholeScreen(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= Screen::kRows; ++row) text += screenRow(screen, row) + "\n";
    return text;
}

// After lesson 3, twice over with results going to reports: the output menu's screen, and
// the screen where the code is asked for.
std::vector<std::string> outputMenusSeen(const LessonReports& reports) {
    TestDisplay test(ScreenMode::Text);
    PollSteps steps;
    std::vector<std::string> screens;
    steps.push_back([&] { queueLessonThree(test.backend); });
    // Each run adds two screens: the output menu at an even index and the code page, reached with
    // "3", at the odd index after it.
    for (int run = 0; run < 2; ++run) {
        steps.push_back([&] {
            screens.push_back(wholeScreen(test.display.screen()));
            test.backend.queueKey("3");
        });
        steps.push_back([&] {
            screens.push_back(wholeScreen(test.display.screen()));
            for (const char* key : {"K", "R", "A", "A", "L"}) test.backend.queueKey(key);
        });
        // After the first run the code leads back to the main menu, where the lesson is chosen
        // again. Nothing follows the second run.
        if (run == 0) steps.push_back([&] { queueLessonThree(test.backend); });
    }
    runStepsAtEmptyPolls(test.backend, steps);
    try {
        RunProgram(test.display, Settings{}, reports);
    } catch (const OutOfSteps&) {
    }
    return screens;
}

// Constant values, so that two runs of the lesson can give identical lines.
ResultsStamp fixedStamp() { return {"nu", "UTC+01:00", "jan", "", "pc"}; }

class LessonResults : public ::testing::Test {
protected:
    // The reference sizes for the lesson. The folder member is constructed before SetUp runs, so
    // the scratch folder exists by now.
    void SetUp() override { std::ofstream("meetschr.ves") << "24.85\n9.85\n1\n2\n3\n4\n5\n6\n7\n8\n"; }

    WorkingScratchFolder folder_{"schroefmaat-lesson-results"};
};

}  // namespace

// A results file that cannot be written changes nothing the pupil sees until the code is
// asked for: there the teacher reads it on a row the page leaves empty. Standard error hears
// it once per program run.
TEST_F(LessonResults, AnUnwritableResultsFileIsSeenWhereTheCodeIsAsked) {
    const auto plain = outputMenusSeen({});
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_NE(plain[0].find("Uw keuze ?"), std::string::npos);
    EXPECT_NE(plain[1].find("TYPE HET WACHTWOORD"), std::string::npos);

    fs::create_directory("map");
    std::ostringstream errors;
    ResultsFile results({"map", false, false}, RealTimeWait(0), errors);
    const auto reports = CsvResultsReports(fixedStamp, [&](const std::string& line) { return results.append(line); });
    const auto seen = outputMenusSeen(reports);
    ASSERT_EQ(seen.size(), 4u);
    const std::string note = "Resultaat NIET bewaard: het is een map.";
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(seen[2 * run], plain[2 * run]);
        std::string expected = plain[2 * run + 1];
        expected.replace(21 * 81 + 1, note.size(), note);
        EXPECT_EQ(seen[2 * run + 1], expected);
    }
    EXPECT_EQ(errors.str(), "schroefmaat: Resultaat NIET bewaard in map: het is een map.\n");
    EXPECT_TRUE(fs::is_empty("map"));
}

// A line the class folder refused but the account's own file kept: the note says both, and
// a long reason is cut before where the line went.
TEST_F(LessonResults, ALineKeptApartIsSaidSoWhereTheCodeIsAsked) {
    const struct {
        LineNotKept notKept;
        std::string note;
    } cases[] = {
        {{"het bestand is van een ander", true},
         "Resultaat NIET bewaard: het bestand is van een ander. Wel in eigen map."},
        {{std::string(100, 'x'), true}, "Resultaat NIET bewaard: " + std::string(35, 'x') + ". Wel in eigen map."},
        {{"het is een map", false}, "Resultaat NIET bewaard: het is een map."},
    };
    for (const auto& c : cases) {
        const auto seen = outputMenusSeen(
            CsvResultsReports(fixedStamp, [&](const std::string&) -> std::optional<LineNotKept> { return c.notKept; }));
        ASSERT_EQ(seen.size(), 4u);
        EXPECT_EQ(seen[1].substr(21 * 81 + 1, 79), c.note + std::string(79 - c.note.size(), ' ')) << seen[1];
    }
}

TEST_F(LessonResults, EachRunOfTheLessonLeavesOneLine) {
    std::vector<std::string> lines;
    const auto reports = CsvResultsReports(fixedStamp, [&](const std::string& line) {
        lines.push_back(line);
        // No value means that the line was saved, so no note may appear on the code page.
        return std::nullopt;
    });
    const auto seen = outputMenusSeen(reports);
    EXPECT_EQ(seen[1].find("bewaard"), std::string::npos);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], lines[1]);
    // Sizes with decimals are quoted and use a comma, while whole numbers stand bare. The run of
    // semicolons after the 8 holds the ten empty entries, followed by the first verdict.
    EXPECT_EQ(lines[0].rfind("nu;UTC+01:00;jan;;pc;3;;;;\"24,85\";\"9,85\";1;2;3;4;5;6;7;8;;;;;;;;;;;te klein;", 0), 0u)
        << lines[0];
    // The last seven characters are the two closing fields, 10 and 0, and the two-character line
    // end.
    EXPECT_EQ(lines[0].substr(lines[0].size() - 7), ";10;0\r\n");
}
