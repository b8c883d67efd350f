#pragma once
#include "display/display.h"
#include "lesson_reading/reading_state.h"

// One question of the ruler exercise for state.ExerciseIndex (0-9): a half-millimetre measure
// not asked before in this exercise, the pupil's arrow, the verdict and the tallies.
// Ends on the space bar; after a wrong answer RETURN first shows the right place.
void RunRulerQuestion(Display& display, ReadingState& state);
