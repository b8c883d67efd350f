#pragma once
#include <functional>
#include <string>

#include "display/display.h"
#include "lesson_reading/reading_state.h"

// Wrong drum settings weigh twice and wrong micrometer settings three times a ruler error;
// never below 1.
float ReadingMark(const ReadingState& state);

// The lesson's results page in text mode, with the mark. Returns only once the teacher's
// code has been typed; the tallies are then cleared by the restart that follows. A teacher's
// note (results not kept) stands on a row the page leaves empty.
void ShowReadingResults(Display& display, const ReadingState& state,
                        const std::function<bool(const std::string& capitals)>& isTeacherCode,
                        const std::string& teacherNote = "");
