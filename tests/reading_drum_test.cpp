/*
 * Checks the drum of the schroefmaat: the strip drawn on it, the window that shows a part of it,
 * turning it by key and the questions that ask for a setting. DrumTest draws the drum first and
 * then, when the program polls for a key and finds none, runs the next step in polls; steps queue
 * keys and look at the screen. ReadingState carries the setting between them: 150 minus DrumTop,
 * halved and taken modulo 50, is the reading in hundredths. Several tests start from DrumTop 144,
 * a reading of 3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "display/font.h"
#include "display/keys.h"
#include "display/number_forms.h"
#include "display/screen_text.h"
#include "lesson_reading/drum_figure.h"
#include "lesson_reading/drum_question.h"
#include "lesson_reading/drum_turning.h"
#include "lesson_reading/drum_window.h"
#include "lesson_reading/reading_state.h"
#include "tests/display_test_support.h"

namespace {

// The drum drawn, and the steps to take at the program's successive empty key polls.
struct DrumTest : ::testing::Test {
    TestDisplay t;
    ReadingState state;
    PollSteps polls;

    void SetUp() override {
        DrawDrumFigure(t.display);
        runStepsAtEmptyPolls(t.backend, polls);
    }
    std::string text(int row, int column, std::size_t length) const {
        return screenText(t.display.screen(), row, column, length);
    }
    void press(const std::string& key, int times = 1) {
        for (int i = 0; i < times; ++i) t.backend.queueKey(key);
    }
    int asked() const {
        // Holds the current measure only once the question has been put, so steps call this while
        // the question waits. The rounding is needed because a float such as 0.29 times 100 may
        // fall just short of the whole number.
        const auto index = static_cast<std::size_t>(state.ExerciseIndex);
        return static_cast<int>(std::lround(state.MeasureList[index] * 100));
    }
    // Turns the drum on (down key) until it reads the asked hundredths plus `offset`, mod 50.
    void turnTo(int offset) {
        const int reading = static_cast<int>(DrumReading(state));
        // In C++ % keeps the sign of its left side, hence the + 50 and second % 50: from 10 to 3
        // is -7, which becomes 43 presses on.
        press(kDownKey, ((asked() + offset - reading) % 50 + 50) % 50);
    }
    // How long the strip's mark at row 20 of the drum window is, read off the drum drawing.
    int markOnReadingLine() const {
        // Counts from x 203 on; x 202 is the edge column and does not add to the length.
        int length = 0;
        while (t.at(202 + length + 1, 40) == 1) ++length;
        return length;
    }
};

}  // namespace

TEST_F(DrumTest, StripHasAMarkEveryTwoPixelsAndItsNumbersCopiedBesideTheLongOnes) {
    for (int y = 50; y <= 190; y += 2) {
        // Readings fall going down the strip: y 150 is 10, y 170 is 0 and y 190 is -10, which the
        // + 50 brings to 40.
        const int n = ((170 - y) / 2 + 50) % 50;
        const int length = n % 10 == 0 ? 20 : n % 5 == 0 ? 15 : 10;
        EXPECT_EQ(t.row(y, 600, 621), std::string(length + 1, '#') + std::string(21 - length, '.')) << y;
        if (y < 190) {
            EXPECT_EQ(t.row(y + 1, 600, 621), "#" + std::string(21, '.')) << y + 1;
        }
    }
    // Two characters a number, from the top: 10, 0, 40, 30, 20, 10, 0, 40. Number k starts at y 47
    // + 20k, three rows above its long mark at 50 + 20k.
    const std::string numbers = "10 040302010 040";
    for (int k = 0; k < 8; ++k) {
        for (int side = 0; side < 2; ++side) {
            const font::Glyph& glyph = font::glyph(static_cast<unsigned char>(numbers[2 * k + side]));
            for (int r = 0; r < 8; ++r) {
                std::string expected;
                for (int b = 0; b < 8; ++b) expected += glyph[r] & (0x80 >> b) ? '#' : '.';
                const int x = 622 + 8 * side;
                EXPECT_EQ(t.row(47 + 20 * k + r, x, x + 7), expected) << "number " << k << " row " << r;
            }
        }
    }
    for (int y = 1; y <= 8; ++y) {
        EXPECT_EQ(t.row(y, 2, 140), std::string(139, '.')) << "printed numbers left at " << y;
    }
}

TEST_F(DrumTest, WindowShowsOnTheReadingLineTheMarkOfItsReading) {
    // Top 150 reads 0 and top 52 reads 49; top 50 gives 50, which is 0 again, so both ends of the
    // range must show the long mark.
    for (int top = 50; top <= 150; top += 2) {
        state.DrumTop = static_cast<float>(top);
        ShowDrumSetting(t.display, state);
        const int n = ((150 - top) / 2) % 50;
        EXPECT_EQ(markOnReadingLine(), n % 10 == 0 ? 20 : n % 5 == 0 ? 15 : 10) << top;
        EXPECT_EQ(state.DrumWindow.width, 40);
        EXPECT_EQ(state.DrumWindow.height, 41);
    }
}

TEST(DrumReadingTextTest, KeepsTheZeroAfterThePointBelowTen) {
    const std::pair<float, const char*> cases[] = {{0, ".00"},  {3, ".03"},  {9, ".09"},
                                                   {10, ".10"}, {35, ".35"}, {49, ".49"}};
    for (const auto& [reading, expected] : cases) {
        EXPECT_EQ(DrumReadingText(reading), expected) << reading;
    }
}

// Up from 3 goes through 0 to 49, down from 49 back to 0; left and right only show it again.
TEST_F(DrumTest, TurningLoopWrapsAndShowsTheReading) {
    state.DrumTop = 144;
    struct Step {
        std::string key;
        float top;
        const char* shown;
    };
    const Step steps[] = {{kUpKey, 146, ".02"},  {kUpKey, 148, ".01"},   {kUpKey, 150, ".00"},  {kUpKey, 52, ".49"},
                          {kLeftKey, 52, ".49"}, {kDownKey, 150, ".00"}, {kDownKey, 148, ".01"}};
    for (const Step& step : steps) {
        // One poll to press and the next to look, because the loop has dealt with the key only
        // when it polls again and finds none.
        polls.push_back([&] { press(step.key); });
        polls.push_back([&] {
            EXPECT_EQ(state.DrumTop, step.top);
            EXPECT_EQ(text(22, 60, 3), step.shown);
            EXPECT_EQ(markOnReadingLine(), step.top == 150 ? 20 : 10);
            press("\r");  // does not end the loop on this page
            press("x");
        });
    }
    polls.push_back([&] { press(" "); });
    RunDrumTurningLoop(t.display, state, " ", HitBox{}, true);
    EXPECT_TRUE(polls.empty());
}

// Only the exact hundredth is right, also across the wrap from 0 to 49.
TEST_F(DrumTest, QuestionAcceptsOnlyTheExactHundredth) {
    for (const int offset : {0, 1, -1}) {
        SCOPED_TRACE(offset);
        state.DrumTop = 144;
        state.DrumGood = state.DrumWrong = 0;
        state.ExerciseIndex = 2;
        // Entry 1 is the measure of the question before this one; its 0.25 must not be asked
        // again.
        state.MeasureList = {0, 0.25f};
        std::string wrongSet, wrongAsked, right;
        polls = {[&] {
                     press(" ");  // does not answer
                     turnTo(offset);
                     press("\r");
                 },
                 [&] {
                     wrongSet = text(12, 2, 53);
                     wrongAsked = text(15, 2, 41);
                     right = text(14, 2, 12);
                     press("\r");  // only the space bar goes on
                     press(" ");
                 }};
        RunDrumQuestion(t.display, state);
        EXPECT_TRUE(polls.empty());
        EXPECT_NE(asked(), 25);
        EXPECT_EQ(text(4, 52, 10), "Maat :  2 ");
        // What the drum was left at: with 0 asked and an offset of -1 it is 49.
        const int set = ((asked() + offset) % 50 + 50) % 50;
        const std::string setText = maskedNumberForm(" #.##", set / 100.0);
        const std::string askedText = maskedNumberForm(" #.##", asked() / 100.0);
        if (offset == 0) {
            EXPECT_EQ(right, "Dat is goed.");
            EXPECT_EQ(state.DrumGood, 1);
            EXPECT_EQ(text(9, 55, 10), " 1  Goed !");
            continue;
        }
        EXPECT_EQ(wrongSet, "Dat is niet goed. Jij zette de trommel op : " + setText + " mm.");
        EXPECT_EQ(wrongAsked, "En hij moest op : " + askedText + " mm. gezet worden.");
        EXPECT_EQ(state.DrumWrong, 1);
        EXPECT_EQ(text(7, 55, 10), " 1  Fout !");
    }
}

TEST_F(DrumTest, FirstQuestionJudgesTheDrumAsTheTryingPageLeftIt) {
    state.DrumTop = 144;
    state.ExerciseIndex = 1;
    std::string shown;
    polls = {[&] { press("\r"); },
             [&] {
                 shown = text(12, 2, 53);
                 press(" ");
             }};
    RunDrumQuestion(t.display, state);
    // The routine picks the measure itself, so either verdict can be due: 3 is what DrumTop 144
    // reads, and another measure must be judged wrong with 0.03 as the setting.
    if (asked() == 3) {
        EXPECT_EQ(state.DrumGood, 1);
    } else {
        EXPECT_EQ(shown, "Dat is niet goed. Jij zette de trommel op :  0.03 mm.");
    }
}

// Whole exercises from different times of day, answered right or left alone.
TEST_F(DrumTest, ExerciseAsksTenDifferentMeasures) {
    for (const double start : {0.0, 10 * 3600.0, 23 * 3600.0 + 59 * 60 + 59}) {
        for (const bool answerRight : {false, true}) {
            SCOPED_TRACE(testing::Message() << "start " << start << " right " << answerRight);
            state = ReadingState{};
            state.DrumTop = 144;
            t.backend.setTimeOfDay(start);
            // Answers for as long as questions come. Return gives the answer and the space bar
            // goes on, so one empty poll serves a whole question.
            t.backend.onEmptyPoll = [&] {
                if (answerRight) turnTo(0);
                press("\r");
                press(" ");
            };
            // The state's own index is the counter, because it tells the routine which question it
            // is at and where its measure is kept.
            for (state.ExerciseIndex = 1; state.ExerciseIndex <= 10; state.ExerciseIndex += 1)
                RunDrumQuestion(t.display, state);
            std::set<int> hundredths;
            for (int i = 1; i <= 10; ++i) {
                hundredths.insert(static_cast<int>(std::lround(state.MeasureList[i] * 100)));
            }
            EXPECT_EQ(hundredths.size(), 10u);
            EXPECT_GE(*hundredths.begin(), 0);
            EXPECT_LE(*hundredths.rbegin(), 49);
            // With the drum left at 3, one of the ten measures may happen to be right, so only the
            // sum is fixed.
            EXPECT_EQ(state.DrumGood + state.DrumWrong, 10);
            if (answerRight) {
                EXPECT_EQ(state.DrumGood, 10);
                EXPECT_EQ(text(9, 55, 11), " 10  Goed !");
            }
        }
    }
}
