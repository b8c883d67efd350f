#pragma once
#include "display/display.h"

// The DEEL 3 screen: a picture area above the frame's middle line, a lower pane for the page
// texts below it, and the SleeveScale and DrumScaleStrip masters at the right edge.

void DrawReadingFrame(Display& display);
void ClearPictureArea(Display& display);
void ClearLowerPane(Display& display);
