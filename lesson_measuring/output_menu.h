#pragma once
#include <functional>
#include <string>

#include "display/display.h"
#include "lesson_measuring/measuring_results.h"

// OutputMenu: the table and the graph as often as wanted, with the time of day running;
// only the teacher's code, typed unseen, leaves it. Returns once the typed code is the
// teacher's code, all capitals or all small letters. A teacher's note (results not kept)
// stands on an empty row while the code is asked for.
void RunOutputMenu(Display& display, const MeasuringResults& results,
                   const std::function<bool(const std::string& capitals)>& isTeacherCode,
                   const std::string& teacherNote = "");
