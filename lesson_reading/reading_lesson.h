#pragma once
#include <functional>
#include <string>

#include "display/display.h"
#include "lesson_reading/reading_score.h"
#include "lesson_reading/reading_state.h"

// Lesson 2: reading to 1/100 mm. Returns after the results page. The score goes to report
// as the results page appears.
class ReadingLesson {
public:
    // isTeacherCode tells whether typed capitals are the teacher's code.
    ReadingLesson(Display& display, std::function<bool(const std::string& capitals)> isTeacherCode,
                  ReadingReport report = {})
        : display_(display), isTeacherCode_(std::move(isTeacherCode)), report_(std::move(report)) {}
    void run();

private:
    Display& display_;
    std::function<bool(const std::string& capitals)> isTeacherCode_;
    ReadingReport report_;
    ReadingState state_;
};
