#pragma once
#include "lesson_measuring/measuring_results.h"
#include "lesson_reading/reading_score.h"

// Who hears what lessons 2 and 3 measured; an empty one is not told.
struct LessonReports {
    ReadingReport reading;
    MeasuringReport measuring;
};
