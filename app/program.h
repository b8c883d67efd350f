#pragma once
#include <optional>
#include <string>

#include "display/backend/backend.h"
#include "display/display.h"
#include "lesson_measuring/reference_file.h"
#include "results/lesson_reports.h"
#include "settings/settings.h"

// The main menu, or one lesson alone: the program ends where that lesson would go back to
// the menu (a page inside a learning platform gives one lesson per activity).
struct ProgramEntry {
    int onlyLesson = 0;     // 1-3, or 0 for the menu
    std::string pupilName;  // as a learning platform gives it, for lessons 2 and 3; not asked then
};

// Runs the whole program from the start-up check to its end and returns the exit status:
// 0 for the menu's choice 4 or the end of the one lesson, 1 when the graphics check fails.
// The lessons tell reports what they measured. Lesson 3 reads its reference file from
// reference, when given, else from the path the settings name.
int RunProgram(Display& display, const Settings& settings, const LessonReports& reports = {},
               const std::optional<ReferenceSource>& reference = std::nullopt, const ProgramEntry& entry = {});

// The same on a display of its own over the backend.
int RunProgram(Backend& backend, const Settings& settings, const LessonReports& reports = {});
