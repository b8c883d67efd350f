/*
 * Checks how the results of the three lessons become a LessonOutcome: a score, its text, and one
 * interaction per exercise or measure in lessons 2 and 3. The first tests build outcomes straight
 * from results. The last two go through LessonReports: one runs lesson 3 alone on scripted keys
 * until the program ends, the other joins two sets of reports and follows the order of their
 * calls.
 */
#include "results/lesson_outcome.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/program.h"
#include "display/keys.h"
#include "display/screen_text.h"
#include "tests/display_test_support.h"
#include "tests/scratch_folder.h"

namespace {

struct ScoreCase {
    LessonOutcome outcome;
    double score;
    const char* text;
};

}  // namespace

// Scores out of 100 with at most two decimals, rounded, never a trailing zero.
TEST(LessonOutcome, ScoresAreOutOfAHundredToTheHundredth) {
    // For names, 6 out of 1 + 6 is 85.714, told as 85.71. For reading, the score is ten times the
    // fourth number: 10 - 5 / 3.5 is 8.5714, which gives 85.71 again.
    const ScoreCase cases[] = {
        {NamesOutcome({0, 7}), 100, "100"},
        {NamesOutcome({1, 6}), 85.71, "85.71"},
        {NamesOutcome({2, 5}), 71.43, "71.43"},
        {NamesOutcome({7, 0}), 0, "0"},
        {ReadingOutcome({10, 10, 10, 10}), 100, "100"},
        {ReadingOutcome({5, 10, 10, 10 - 5 / 3.5f}), 85.71, "85.71"},
        {ReadingOutcome({9, 10, 10, 10 - 1 / 3.5f}), 97.14, "97.14"},
        {ReadingOutcome({0, 0, 0, 1}), 10, "10"},
    };
    for (const ScoreCase& c : cases) {
        // The number is rounded as well as its text: an unrounded 85.714 would fail here.
        EXPECT_DOUBLE_EQ(c.outcome.score, c.score) << c.text;
        EXPECT_EQ(c.outcome.scoreText, c.text);
    }
    EXPECT_EQ(NamesOutcome({}).lesson, 1);
    EXPECT_TRUE(NamesOutcome({}).interactions.empty());
}

TEST(LessonOutcome, LessonTwoHasOneInteractionPerExercise) {
    // The parts add up to 17 of 30, yet the score is 50, since it follows the fourth number, 5.
    const LessonOutcome outcome = ReadingOutcome({7, 10, 0, 5});
    EXPECT_EQ(outcome.lesson, 2);
    EXPECT_EQ(outcome.scoreText, "50");
    ASSERT_EQ(outcome.interactions.size(), 3u);
    const char* responses[] = {"7", "10", "0"};
    for (int k = 0; k < 3; ++k) {
        const LessonInteraction& part = outcome.interactions[k];
        EXPECT_EQ(part.id, "deel_" + std::to_string(k + 1));
        EXPECT_EQ(part.studentResponse, responses[k]);
        EXPECT_EQ(part.correctResponse, "10");
        // Only a full 10 is correct; 7 counts as wrong, just like 0.
        EXPECT_EQ(part.correct, k == 1);
    }
}

// The entry as typed, the reference in its shortest form, the verdict the pupil was told.
TEST(LessonOutcome, LessonThreeHasOneInteractionPerMeasure) {
    MeasuringResults results;
    // A float cannot hold 24.85 exactly, but the reference must still be told as 24.85, without
    // stray digits.
    results.ReferenceSizes = {24.85f, 0.5f, 10, 9.85f, 1, 1, 1, 1, 1, 1};
    results.EntryTexts = {"24.85", ".5", "", ".", "1", "1", "1", "1", "1", "1"};
    results.Verdicts = {Verdict::Right, Verdict::Right, Verdict::TooSmall, Verdict::TooSmall, Verdict::Right,
                        Verdict::Right, Verdict::Right, Verdict::Right,    Verdict::Right,    Verdict::TooLarge};
    // Kept in step by hand with the three verdicts that are not Right; 3 errors in 10 measures
    // make 70.
    results.ErrorCount = 3;
    const LessonOutcome outcome = MeasuringOutcome(results);
    EXPECT_EQ(outcome.lesson, 3);
    EXPECT_EQ(outcome.scoreText, "70");
    ASSERT_EQ(outcome.interactions.size(), 10u);
    // A lone point is told as an empty entry, while .5 stays as typed beside its reference 0.5.
    const char* responses[] = {"24.85", ".5", "", ""};
    const char* references[] = {"24.85", "0.5", "10", "9.85"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(outcome.interactions[k].id, "meting_" + std::to_string(k + 1));
        EXPECT_EQ(outcome.interactions[k].studentResponse, responses[k]);
        EXPECT_EQ(outcome.interactions[k].correctResponse, references[k]);
        EXPECT_EQ(outcome.interactions[k].correct, k < 2);
    }
    EXPECT_EQ(outcome.interactions[9].id, "meting_10");
    EXPECT_FALSE(outcome.interactions[9].correct);
}

// One lesson alone: it starts without the menu, reports once, and its end is the program's.
// A name the platform gives goes with the results, and the name page is not shown.
TEST(LessonOutcome, OneLessonAloneEndsTheProgramWhereTheMenuWouldReturn) {
    WorkingScratchFolder folder{"schroefmaat-one-lesson"};
    std::ofstream("meetschr.ves") << "24.85\n9.85\n1\n2\n3\n4\n5\n6\n7\n8\n";
    TestDisplay test(ScreenMode::Text);
    std::vector<LessonOutcome> told;
    bool menuSeen = false;
    PollSteps steps;
    // Runs at the first empty key poll, so the screen shows what the program opened with.
    steps.push_back([&] {
        menuSeen = screenRow(test.display.screen(), 10).find("Maak Uw keuze") != std::string::npos;
        for (int page = 0; page < 3; ++page) {
            for (int i = 0; i < 5; ++i) test.backend.queueKey(kUpKey);
            test.backend.queueKey(kSpaceKey);
        }
        // These keys leave each entry empty, so all ten measures are wrong and the score told is
        // 0.
        for (int measure = 0; measure < 10; ++measure)
            for (const std::string& key : {kUpKey, kSpaceKey, kSpaceKey}) test.backend.queueKey(key);
    });
    // Answers the output menu and then the question for the code. No step follows, so a program
    // that went on to poll for keys would be stopped by OutOfSteps and fail the test.
    steps.push_back([&] {
        for (const char* key : {"3", "K", "R", "A", "A", "L"}) test.backend.queueKey(key);
    });
    runStepsAtEmptyPolls(test.backend, steps);
    LessonReports reports = OutcomeReports([&](const LessonOutcome& outcome) { told.push_back(outcome); });
    std::string pupil;
    // The outcome callback is handed no name, so a second report, with just its measuring part
    // filled, catches it.
    reports = BothReports(reports, {{}, {}, [&](const std::string& name, const MeasuringResults&) {
                                        pupil = name;
                                        return std::string();
                                    }});
    // The name page is switched on here, yet the scripted keys hold no name: the one in
    // ProgramEntry has to replace it.
    Settings asking;
    asking.pupilName.value = kYes;
    EXPECT_EQ(RunProgram(test.display, asking, reports, std::nullopt, ProgramEntry{3, "Jansen, Piet"}), 0);
    EXPECT_FALSE(menuSeen);
    EXPECT_EQ(pupil, "Jansen, Piet");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].scoreText, "0");
    EXPECT_EQ(told[0].interactions.size(), 10u);
}

// The digits record who was called: 12 for names, then 1Piet and 2 for measuring. The first
// report's message must survive the second's.
TEST(LessonOutcome, BothReportsTellEachInTurn) {
    std::string heard;
    LessonReports first;
    first.names = [&](const NamesScore&) { heard += "1"; };
    const LessonReports second = OutcomeReports([&](const LessonOutcome&) { heard += "2"; });
    first.measuring = [&](const std::string& pupil, const MeasuringResults&) {
        heard += "1" + pupil;
        return std::string("niet bewaard");
    };
    const LessonReports both = BothReports(first, second);
    both.names({});
    EXPECT_EQ(both.measuring("Piet", {}), "niet bewaard");
    EXPECT_EQ(heard, "121Piet2");
    // A lesson that neither side reports stays an empty function, so it can still be tested for.
    EXPECT_FALSE(BothReports({}, {}).reading);
}
