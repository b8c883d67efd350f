#pragma once
#include "app/lesson_reports.h"
#include "app/settings.h"
#include "display/backend/backend.h"
#include "display/display.h"

// Runs the whole program from the start-up check to its end and returns the exit status:
// 0 for the menu's choice 4, 1 when the graphics check fails.
// Lessons 2 and 3 tell reports what they measured.
int RunProgram(Display& display, const Settings& settings, const LessonReports& reports = {});

// The same on a display of its own over the backend.
int RunProgram(Backend& backend, const Settings& settings, const LessonReports& reports = {});
