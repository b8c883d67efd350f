#pragma once
#include <string>

#include "display/backend/backend.h"

// Runs the whole program on a backend, from the start-up check to its end, and returns the
// exit status: 0 for the menu's choice 4, 1 when the graphics check fails or a lesson cannot
// go on.
int runProgram(Backend& backend, const std::string& teacherCode);
