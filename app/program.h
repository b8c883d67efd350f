#pragma once
#include <optional>

#include "app/lesson_reports.h"
#include "app/settings.h"
#include "display/backend/backend.h"
#include "display/display.h"
#include "lesson_measuring/reference_file.h"

// Runs the whole program from the start-up check to its end and returns the exit status:
// 0 for the menu's choice 4, 1 when the graphics check fails.
// Lessons 2 and 3 tell reports what they measured. Lesson 3 reads its reference file from
// reference, when given, else from the path the settings name.
int RunProgram(Display& display, const Settings& settings, const LessonReports& reports = {},
               const std::optional<ReferenceSource>& reference = std::nullopt);

// The same on a display of its own over the backend.
int RunProgram(Backend& backend, const Settings& settings, const LessonReports& reports = {});
