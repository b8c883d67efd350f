#include "lesson_reading/reading_lesson.h"

#include "app/restart.h"

void ReadingLesson::run() { throw Restart{}; }
