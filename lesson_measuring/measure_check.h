#pragma once
#include <string>

#include "display/display.h"
#include "lesson_measuring/lesson_arrow.h"
#include "lesson_measuring/measuring_results.h"

// Judges and records one entry (RecordMeasure), tells the pupil and waits for the space bar
// on the VERDER key.
void CheckMeasure(Display& display, LessonArrow& arrow, MeasuringResults& results,
                  int measureIndex, const std::string& entryText);
