#pragma once
#include <string>

#include "app/lesson_reports.h"
#include "display/backend/backend.h"
#include "display/display.h"

// Runs the whole program from the start-up check to its end and returns the exit status:
// 0 for the menu's choice 4, 1 when the graphics check fails or a lesson cannot go on.
// Lessons 2 and 3 tell reports what they measured.
int runProgram(Display& display, const std::string& teacherCode, const LessonReports& reports = {});

// The same on a display of its own over the backend.
int runProgram(Backend& backend, const std::string& teacherCode, const LessonReports& reports = {});
