#pragma once
#include <string>

#include "display/display.h"
#include "lesson_measuring/measuring_state.h"

// Judges and records state.EntryText as measure measureIndex (RecordMeasure), tells the pupil
// and waits for the space bar on the VERDER key.
void CheckMeasure(Display& display, MeasuringState& state, int measureIndex);
