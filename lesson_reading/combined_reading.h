#pragma once
#include "display/display.h"
#include "lesson_reading/reading_state.h"

// DEEL 3's reading pages: the four rules on 24.20 mm, the pupil's own reading of 12.32, 17.82
// and 2.57 mm, and last the page announcing the setting keys, which returns without waiting.
// Needs the DrumScaleStrip still standing at x 600-639; leaves the SleeveScale and the frame.
void RunCombinedReadingPages(Display& display, ReadingState& state);
