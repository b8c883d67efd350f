#pragma once
#include "display/display.h"

// Lesson 1: the names of the parts. Never returns: ends by throwing Restart.
class NamesLesson {
public:
    explicit NamesLesson(Display& display) : display_(display) {}
    [[noreturn]] void run();

private:
    Display& display_;
};
