#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/numeric_value.h"
#include "display/screen_text.h"
#include "lesson_reading/reading_lesson.h"
#include "tests/display_test_support.h"

namespace {

struct ReachedNextSection {};

std::string text(const Display& display, int row, int column, std::size_t length) {
    return screenText(display.screen(), row, column, length);
}

// A question stays on the screen over several waits: count it once.
void noteQuestion(std::vector<int>& asked, const std::string& number) {
    const int n = static_cast<int>(numericValue(number));
    if (asked.empty() || asked.back() != n) asked.push_back(n);
}

}  // namespace

// RETURN and space in turn, one at each wait, walk through DEEL 1 and DEEL 2 (each page
// ignores the key it does not want); the questions asked are read off the score panels.
TEST(ReadingSequence, AsksTenRulerQuestionsThenTenDrumQuestions) {
    HeadlessBackend backend;
    Display display(backend);
    std::vector<int> rulerAsked, drumAsked;
    std::string drumScore;
    bool returnNext = true;
    backend.onEmptyPoll = [&] {
        const bool rulerQuestion = text(display, 12, 2, 33) == "Zet de pijl op de volgende maat :";
        const bool drumQuestion = text(display, 12, 2, 36) == "Zet de trommel op de volgende maat :";
        if (rulerQuestion) noteQuestion(rulerAsked, text(display, 12, 66, 4));
        if (drumQuestion) noteQuestion(drumAsked, text(display, 4, 59, 4));
        if (drumAsked.size() == 10 && !drumQuestion) {
            if (text(display, 4, 52, 7) != "Maat : ") throw ReachedNextSection{};
            drumScore = text(display, 7, 55, 10) + text(display, 9, 55, 10);
        }
        backend.queueKey(returnNext ? "\r" : " ");
        returnNext = !returnNext;
    };
    ReadingLesson lesson(display, [](const std::string&) { return false; });
    EXPECT_THROW(lesson.run(), ReachedNextSection);
    const std::vector<int> oneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(rulerAsked, oneToTen);
    EXPECT_EQ(drumAsked, oneToTen);
    ASSERT_EQ(drumScore.size(), 20u);
    const int wrong = static_cast<int>(numericValue(drumScore.substr(0, 4)));
    const int right = static_cast<int>(numericValue(drumScore.substr(10, 4)));
    EXPECT_EQ(wrong + right, 10) << drumScore;
}
