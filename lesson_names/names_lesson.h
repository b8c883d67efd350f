#pragma once
#include "display/display.h"
#include "lesson_names/names_quiz.h"

// Lesson 1: the names of the parts. Never returns: ends by throwing Restart, or starts over
// from its first page after a quiz with too many errors.
class NamesLesson {
public:
    explicit NamesLesson(Display& display) : display_(display), quiz_(display) {}
    [[noreturn]] void run();

private:
    void presentParts();

    Display& display_;
    Image ArrowImage;
    int HelpNumber = 0;
    NamesQuiz quiz_;
};
