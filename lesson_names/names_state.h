#pragma once
#include "display/image.h"
#include "lesson_names/grid_cursor.h"

// What the pages of lesson 1 share. All zero at the start: a fresh lesson object is built
// for every run, and the quiz counters go back to 0 at every start over.
struct NamesState {
    Image ArrowImage;  // the pointer's arrow, drawn with the lesson screen
    int HelpNumber = 0;

    // The quiz.
    float QuizWrong = 0;
    float QuizGood = 0;
    int QuestionNumber = 0;
    GridCursor Cursor;
};
