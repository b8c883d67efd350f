#pragma once
#include "display/display.h"
#include "lesson_reading/reading_state.h"

// The seven pages explaining the drum, each ending on the space bar. Page 1 draws the
// drum figure; pages 2, 3 and 5 turn the drum by itself; on page 7 the pupil turns it.
void RunDrumPage1(Display& display, ReadingState& state);
void RunDrumPage2(Display& display, ReadingState& state);
void RunDrumPage3(Display& display, ReadingState& state);
void RunDrumPage4(Display& display);
void RunDrumPage5(Display& display, ReadingState& state);
void RunDrumPage6(Display& display);
void RunDrumPage7(Display& display, ReadingState& state);
