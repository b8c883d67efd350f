#include "lesson_names/names_lesson.h"

#include "app/restart.h"

void NamesLesson::run() { throw Restart{}; }
