#pragma once
#include "display/display.h"
#include "lesson_reading/reading_state.h"

// Clears the screen and draws the sleeve's ruler (0-25 mm, 20 pixels a millimetre) with its
// panels; draws the arrow once to capture it as state.RulerArrow, then removes it again.
void DrawRulerFigure(Display& display, ReadingState& state);

// The page texts left of the divider; the ruler, the arrow, the score panel and row 24 stay.
void ClearRulerTextArea(Display& display);
