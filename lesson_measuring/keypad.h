#pragma once
#include <cstddef>

#include "display/arrow_loop.h"
#include "display/display.h"
#include "lesson_measuring/measuring_state.h"

// The longest entry the panel takes: digits and a comma.
inline constexpr std::size_t kMaxEntryLength = 5;

// The calculator-like panel in the lower half: the pupil puts the arrow on a key and presses
// the space bar; the tall VERDER key ends the entry.

// Once per lesson, after the instruction pages: keys, display line and dividers.
void DrawKeypad(Display& display);

// Measure measureIndex: marks it on the shaft, prompts, and runs the arrow until VERDER with
// the entry in state.EntryText. The arrow stays where it left the VERDER key.
void EnterMeasure(Display& display, MeasuringState& state, int measureIndex);

// The space bar ends an entry, and the feedback after it, only with the tip on this key: the
// tip stands on whole pixels, so these bounds are its columns 570-608 and rows 107-162. A
// press counts on the whole key as drawn, 570-610 by 107-162.
inline constexpr ArrowBox kVerderKeyBox{{569, 106, 609, 163}, wholePixels(570, 107, 610, 162), "VERDER"};
