#pragma once
#include <functional>
#include <string>

#include "lesson_measuring/measuring_results.h"
#include "lesson_names/names_score.h"
#include "lesson_reading/reading_score.h"

// Who hears what the lessons measured, and for lessons 2 and 3 for which pupil (the name
// typed on the name page, or one a learning platform gives; empty when none is asked); an
// empty one is not told. Those of lessons 2 and 3 return a note for the teacher, empty when
// all is well.
struct LessonReports {
    NamesReport names;
    std::function<std::string(const std::string& pupil, const ReadingScore&)> reading;
    std::function<std::string(const std::string& pupil, const MeasuringResults&)> measuring;
};
