#pragma once
#include <string>

#include "display/display.h"
#include "lesson_reading/reading_state.h"

// Lesson 2: reading to 1/100 mm. Never returns: ends by throwing Restart.
class ReadingLesson {
public:
    ReadingLesson(Display& display, std::string teacherCode)
        : display_(display), teacherCode_(std::move(teacherCode)) {}
    [[noreturn]] void run();

private:
    Display& display_;
    std::string teacherCode_;
    ReadingState state_;
};
