#pragma once
#include "display/display.h"
#include "lesson_names/names_state.h"

// Lesson 1: the names of the parts. Returns once a quiz is passed; after a quiz with too
// many errors it starts over from its first page.
class NamesLesson {
public:
    explicit NamesLesson(Display& display) : display_(display) {}
    void run();

private:
    Display& display_;
    NamesState state_;
};
