#pragma once
#include <functional>

#include "display/display.h"
#include "lesson_reading/reading_state.h"

// Draws with draw until it gives a measure not in [askedBegin, askedEnd). A repeat comes back
// until the time of day moves on, so it waits a clock step before drawing again.
float DrawNewMeasure(Display& display, const float* askedBegin, const float* askedEnd,
                     const std::function<float()>& draw);

// The measure of the current question (state.ExerciseIndex): drawn with draw until it differs
// from state.MeasureList[firstAsked] up to the question before, then recorded in the list.
float AskNewMeasure(Display& display, ReadingState& state, int firstAsked, const std::function<float()>& draw);
