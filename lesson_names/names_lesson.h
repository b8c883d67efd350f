#pragma once
#include <utility>

#include "display/display.h"
#include "lesson_names/names_score.h"
#include "lesson_names/names_state.h"

// Lesson 1: the names of the parts. Returns once a quiz is passed; after a quiz with too
// many errors it starts over from its first page. Each results page's count goes to report.
class NamesLesson {
public:
    explicit NamesLesson(Display& display, NamesReport report = {}) : display_(display), report_(std::move(report)) {}
    void run();

private:
    Display& display_;
    NamesReport report_;
    NamesState state_;
};
