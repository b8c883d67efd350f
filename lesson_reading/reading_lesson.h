#pragma once
#include <string>

#include "display/display.h"
#include "lesson_reading/reading_score.h"
#include "lesson_reading/reading_state.h"

// Lesson 2: reading to 1/100 mm. Returns after the results page. The score goes to report
// as the results page appears.
class ReadingLesson {
public:
    ReadingLesson(Display& display, std::string teacherCode, ReadingReport report = {})
        : display_(display), teacherCode_(std::move(teacherCode)), report_(std::move(report)) {}
    void run();

private:
    Display& display_;
    std::string teacherCode_;
    ReadingReport report_;
    ReadingState state_;
};
