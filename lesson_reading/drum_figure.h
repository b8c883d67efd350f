#pragma once
#include "display/display.h"

// Clears the screen and draws the DrumScaleStrip at the right edge (the master that every
// drum view copies from), the sleeve's end with its reading line at y 40, the drum outline
// and the frame with its score box.
void DrawDrumFigure(Display& display);

// The page texts of the drum pages; the drum drawing, the score box and row 24 stay.
void ClearDrumTextArea(Display& display);
