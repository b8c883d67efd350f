#pragma once
#include "display/display.h"
#include "lesson_measuring/measuring_state.h"

// The screen frame, the dividers, the prompt strip and the VerderBlock.
void DrawInstructionFrame(Display& display);

// The three pages that explain the task below the shaft, each left by the space bar with
// the arrow in the VerderBlock; the page-1 prompt on row 24 stays for pages 2 and 3.
void RunInstructionPages(Display& display, MeasuringState& state);
