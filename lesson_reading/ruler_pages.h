#pragma once
#include "display/display.h"
#include "lesson_reading/reading_state.h"

// The four pages explaining the ruler, each ending on RETURN (pages 3 and 4 first ask for
// the space bar before showing their answer).
void RunRulerPage1(Display& display);
void RunRulerPage2(Display& display, const ReadingState& state);
void RunRulerPage3(Display& display, const ReadingState& state);
void RunRulerPage4(Display& display, const ReadingState& state);
