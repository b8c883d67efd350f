#include "lesson_measuring/measuring_lesson.h"

#include "app/restart.h"

void MeasuringLesson::loadReferenceFile() {}
void MeasuringLesson::run() { throw Restart{}; }
