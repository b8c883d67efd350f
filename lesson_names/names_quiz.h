#pragma once
#include "display/display.h"
#include "lesson_names/grid_cursor.h"

// The pointing quiz of lesson 1: the part grid, a free trial, seven questions judged at once
// with running totals, and the results page.
class NamesQuiz {
public:
    explicit NamesQuiz(Display& display) : display_(display), GridCursor_(display) {}

    // QuizWrong, QuizGood and QuestionNumber back to 0, as at every start of the lesson.
    void resetCounters();

    // Runs from the grid to the space bar on the results page, with the lesson screen up and
    // its text area empty. Returns true when two or more answers were wrong.
    bool run();

private:
    void clearQuizText();
    void selectCell();
    void showTrialLabel();
    void judge();
    bool showResults();

    Display& display_;
    GridCursor GridCursor_;
    float QuizWrong = 0;
    float QuizGood = 0;
    int QuestionNumber = 0;
};
