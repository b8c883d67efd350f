#pragma once
#include <functional>
#include <string>

#include "lesson_measuring/measuring_results.h"
#include "lesson_reading/reading_score.h"

// Who hears what lessons 2 and 3 measured, and for which pupil (the name typed on the name
// page, or one a learning platform gives; empty when none is asked); an empty one is not
// told. Each returns a note for the teacher, empty when all is well.
struct LessonReports {
    std::function<std::string(const std::string& pupil, const ReadingScore&)> reading;
    std::function<std::string(const std::string& pupil, const MeasuringResults&)> measuring;
};
