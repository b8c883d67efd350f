/*
 * Tests the ruler part of the lesson: the figure, the arrow and the questions about it. The
 * fixture draws the figure, which also captures the arrow image into the state, and ties the list
 * polls to the empty key polls; a test fills that list and calls RunRulerQuestion, and the steps
 * queue keys or read the screen as the question runs. One scale holds throughout: m millimetres
 * means ArrowX = 20 * m + 33, with the arrow tip at x = 60 + 20 * m.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "display/keys.h"
#include "display/number_forms.h"
#include "display/screen_text.h"
#include "lesson_reading/reading_state.h"
#include "lesson_reading/ruler_arrow.h"
#include "lesson_reading/ruler_figure.h"
#include "lesson_reading/ruler_question.h"
#include "tests/display_test_support.h"

namespace {

// The ruler drawn, and the steps to take at the program's successive empty key polls.
struct RulerTest : ::testing::Test {
    TestDisplay t;
    ReadingState state;
    PollSteps polls;

    void SetUp() override {
        DrawRulerFigure(t.display, state);
        // The arrow starts at 7.5 mm, since (183 - 33) / 20 = 7.5.
        state.ArrowX = 183;
        runStepsAtEmptyPolls(t.backend, polls);
    }
    std::string text(int row, int column, std::size_t length) const {
        return screenText(t.display.screen(), row, column, length);
    }
    void keys(std::initializer_list<std::string> list) {
        for (const auto& key : list) t.backend.queueKey(key);
    }
    void press(const std::string& key, int times) {
        for (int i = 0; i < times; ++i) t.backend.queueKey(key);
    }
    // Valid once the question has drawn its measure, thus in a poll step or after
    // RunRulerQuestion, while ExerciseIndex still points at that question.
    float measure() const { return state.MeasureList[static_cast<std::size_t>(state.ExerciseIndex)]; }
    // Presses left or right until the arrow stands `offset` half millimetres from the asked
    // mark (on the other side of it where the ruler ends).
    void moveArrowTo(int offset) {
        // Half a millimetre is 10 pixels: 2.5 mm with offset 1 gives 50 + 33 + 10 = 93, nine
        // presses of left from 183. Offset -1 at 0 mm would give 23, off the ruler, and becomes
        // 43; 24.5 mm with offset 1 gives 533, still a valid place. The presses are counted from
        // the present ArrowX, so no other moving key may be waiting.
        int target = static_cast<int>(20 * measure()) + 33 + 10 * offset;
        if (target < 33) target += 20;
        const int from = static_cast<int>(state.ArrowX);
        press(target > from ? kRightKey : kLeftKey, std::abs(target - from) / 10);
    }
    // The top row of the arrow is a single pixel, at column 27 of its image, so a tip is a lit
    // pixel between two dark ones.
    bool arrowTipAt(int x) const { return t.at(x, 44) == 1 && t.at(x - 1, 44) == 0 && t.at(x + 1, 44) == 0; }
};

}  // namespace

TEST_F(RulerTest, ArrowIsCapturedFromItsDrawingWhichIsThenRemoved) {
    const Image& arrow = state.RulerArrow;
    ASSERT_EQ(arrow.width, 61);
    ASSERT_EQ(arrow.height, 11);
    const std::set<int> shaft{26, 27, 28};
    // Each set lists the lit columns of one image row, from the tip downwards.
    const std::set<int> rows[11] = {{27},
                                    {25, 26, 27, 28, 29},
                                    {24, 25, 26, 27, 28, 29, 30},
                                    {23, 24, 26, 27, 28, 30, 31},
                                    {22, 23, 26, 27, 28, 31, 32},
                                    {21, 22, 26, 27, 28, 32, 33},
                                    shaft,
                                    shaft,
                                    shaft,
                                    shaft,
                                    shaft};
    for (int y = 0; y < 11; ++y) {
        std::set<int> lit;
        for (int x = 0; x < 61; ++x)
            if (arrow.pixels[static_cast<std::size_t>(y * 61 + x)] != 0) lit.insert(x);
        EXPECT_EQ(lit, rows[y]) << "row " << y;
    }
    for (int y = 99; y <= 110; ++y) EXPECT_EQ(t.row(y, 515, 575), std::string(61, '.')) << y;
}

TEST_F(RulerTest, MarksStandAtTwentyPixelsAMillimetre) {
    // Marks of whole millimetres stand on the line at y = 37 and start at 26 for every fifth, at
    // 31 for the others; those of the halves hang below it, from 38 to 42.
    for (int m = 0; m <= 25; ++m) {
        const int x = 60 + 20 * m;
        const int top = m % 5 == 0 ? 26 : 31;
        EXPECT_EQ(t.at(x, top), 1) << m;
        EXPECT_EQ(t.at(x, top - 1), 0) << m;
        EXPECT_EQ(t.at(x, 38), 0) << m;
    }
    for (int k = 0; k < 25; ++k) {
        const int x = 70 + 20 * k;
        EXPECT_EQ(t.row(36, x, x) + t.row(38, x, x) + t.row(42, x, x) + t.row(43, x, x), ".##.") << k;
    }
    EXPECT_EQ(t.row(37, 59, 561), "." + std::string(501, '#') + ".");
    const std::string labels = "0            5           10          15           20          25";
    EXPECT_EQ(text(3, 8, labels.size()), labels);
}

TEST_F(RulerTest, PlacingTheArrowErasesItsPreviousPlace) {
    PlaceRulerArrow(t.display, state, 273);
    PlaceRulerArrow(t.display, state, 283);
    EXPECT_FALSE(arrowTipAt(300));
    EXPECT_TRUE(arrowTipAt(310));
    SlideRulerArrow(t.display, state, 283, 183);
    // Each stop from 200 to 320 is tried, so a trace left halfway along the slide fails too.
    for (int x = 200; x <= 320; x += 10) EXPECT_EQ(arrowTipAt(x), x == 210) << x;
}

// A right answer and wrong ones, with the space bar or RETURN after the verdict.
TEST_F(RulerTest, QuestionJudgesTheArrowAndCountsTheAnswer) {
    struct Case {
        int offset;           // half millimetres from the asked mark
        bool showRightPlace;  // RETURN after a wrong answer
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{-1, true}, Case{1, true}}) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " return " << c.showRightPlace);
        // A new state no longer holds the arrow image, so the figure is drawn again before the
        // question runs.
        state = ReadingState{};
        DrawRulerFigure(t.display, state);
        state.ArrowX = 183;
        state.ExerciseIndex = 3;
        // Three measures count as asked already; the question at index 3 must draw a different
        // one.
        state.MeasureList = {1, 2, 3};
        std::string verdict, wrongShown, placeShown;
        float wrongArrowX = 0;
        // The first step answers; the second copies the verdict before its own key can change the
        // screen, then leaves with space or, with RETURN, has the right place shown.
        polls = {[&] {
                     keys({kUpKey, kDownKey, "a", "\r"});  // none of them moves the arrow
                     moveArrowTo(c.offset);
                     keys({" "});
                 },
                 [&] {
                     verdict = text(12, 2, 20);
                     wrongShown = text(16, 2, 40);
                     wrongArrowX = state.ArrowX;
                     keys({c.showRightPlace ? "\r" : " "});
                 }};
        if (c.showRightPlace)
            polls.push_back([&] {
                placeShown = text(12, 2, 40);
                keys({" "});
            });
        t.display.moveCursor(1, 1);
        RunRulerQuestion(t.display, state);
        EXPECT_TRUE(polls.empty());
        const float m = measure();
        EXPECT_EQ(std::count(state.MeasureList.begin(), state.MeasureList.begin() + 3, m), 0);
        EXPECT_EQ(std::fmod(m * 2, 1.0f), 0.0f);
        EXPECT_EQ(text(12, 57, 12), "Maat No.  4 ");
        if (c.offset == 0) {
            EXPECT_EQ(verdict, "Dat is goed.        ");
            EXPECT_EQ(text(14, 2, 29 + freeNumberForm(m).size() + 4),
                      "De pijl staat inderdaad op : " + freeNumberForm(m) + " mm.");
            EXPECT_EQ(state.RulerGood, 1);
            EXPECT_EQ(state.RulerWrong, 0);
            EXPECT_EQ(text(15, 57, 10), " 1  Goed !");
            continue;
        }
        EXPECT_EQ(verdict, "Dat is helaas fout. ");
        const std::string setShown =
            "Maar jij zette de pijl op : " + freeNumberForm(RulerArrowMeasure(wrongArrowX)) + " mm.";
        EXPECT_EQ(wrongShown, setShown + std::string(40 - setShown.size(), ' '));
        EXPECT_EQ(state.RulerGood, 0);
        EXPECT_EQ(state.RulerWrong, 1);
        EXPECT_EQ(text(18, 57, 10), " 1  Fout !");
        // After RETURN the arrow must stand on the asked measure, after space where the pupil left
        // it: 2.5 mm gives ArrowX 83 and a tip at 83 + 27 = 110.
        const float expectedX = c.showRightPlace ? 20 * m + 33 : wrongArrowX;
        EXPECT_EQ(state.ArrowX, expectedX);
        EXPECT_TRUE(arrowTipAt(static_cast<int>(expectedX) + 27));
        if (c.showRightPlace) {
            EXPECT_EQ(placeShown.substr(0, 22 + freeNumberForm(m).size() + 4),
                      "Nu staat de pijl op : " + freeNumberForm(m) + " mm.");
        }
    }
}

TEST_F(RulerTest, ArrowStopsAtBothEndsOfTheRuler) {
    // From 183, fifteen presses reach 33, and from there fifty reach 533; the rest of each sixty
    // must do nothing.
    polls = {[&] { press(kLeftKey, 60); },
             [&] {
                 EXPECT_EQ(state.ArrowX, 33);
                 EXPECT_TRUE(arrowTipAt(60));
                 press(kRightKey, 60);
             },
             [&] {
                 EXPECT_EQ(state.ArrowX, 533);
                 EXPECT_TRUE(arrowTipAt(560));
                 keys({" ", " "});
             }};
    RunRulerQuestion(t.display, state);
    EXPECT_TRUE(polls.empty());
}

// Whole exercises from different times of day, answered right or left alone.
TEST_F(RulerTest, ExerciseAsksTenDifferentMeasures) {
    for (const double start : {0.0, 10 * 3600.0, 23 * 3600.0 + 59 * 60 + 59}) {
        for (const bool answerRight : {false, true}) {
            SCOPED_TRACE(testing::Message() << "start " << start << " right " << answerRight);
            state = ReadingState{};
            state.ArrowX = 183;
            t.backend.setTimeOfDay(start);
            // Takes the place of the step list from SetUp and runs at every empty poll, however
            // many there are. The measure is known by then; the two spaces give the answer and
            // leave the verdict.
            t.backend.onEmptyPoll = [&] {
                if (answerRight) moveArrowTo(0);
                keys({" ", " "});
            };
            for (state.ExerciseIndex = 0; state.ExerciseIndex <= 9; state.ExerciseIndex += 1)
                RunRulerQuestion(t.display, state);
            const std::set<float> asked(state.MeasureList.begin(), state.MeasureList.begin() + 10);
            EXPECT_EQ(asked.size(), 10u);
            for (const float m : asked) {
                EXPECT_GE(m, 0.0f);
                EXPECT_LE(m, 24.5f);
                EXPECT_EQ(std::fmod(m * 2, 1.0f), 0.0f);
            }
            EXPECT_EQ(state.RulerGood + state.RulerWrong, 10);
            if (answerRight) {
                EXPECT_EQ(state.RulerGood, 10);
                EXPECT_EQ(text(15, 57, 11), " 10  Goed !");
                EXPECT_EQ(text(18, 57, 10), " 0  Fout !");
                EXPECT_EQ(text(12, 57, 13), "Maat No.  10 ");
            } else {
                // Left alone, the arrow stays at 7.5 mm, so one answer is right if 7.5 was among
                // the ten, and none otherwise.
                EXPECT_EQ(state.RulerGood, asked.count(7.5f));
            }
        }
    }
}
