#pragma once
#include <string>

#include "display/backend/backend.h"
#include "display/display.h"

// Runs the whole program from the start-up check to its end and returns the exit status:
// 0 for the menu's choice 4, 1 when the graphics check fails or a lesson cannot go on.
int runProgram(Display& display, const std::string& teacherCode);

// The same on a display of its own over the backend.
int runProgram(Backend& backend, const std::string& teacherCode);
