#pragma once
#include <string>

#include "display/display.h"

// Lesson 3: the measuring lesson. loadReferenceFile runs while the menu is still shown;
// run never returns: it ends by throwing Restart.
class MeasuringLesson {
public:
    MeasuringLesson(Display& display, std::string teacherCode)
        : display_(display), teacherCode_(std::move(teacherCode)) {}
    void loadReferenceFile();
    [[noreturn]] void run();

private:
    Display& display_;
    std::string teacherCode_;
};
