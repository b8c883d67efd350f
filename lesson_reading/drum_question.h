#pragma once
#include "display/display.h"
#include "lesson_reading/reading_state.h"

// One question of the drum exercise for state.ExerciseIndex (1-10): a measure of 0.00 to
// 0.49 mm not asked before in this exercise, the pupil turns the drum from where it stands
// and presses RETURN; the verdict and the tallies follow, and the space bar ends it.
void RunDrumQuestion(Display& display, ReadingState& state);
