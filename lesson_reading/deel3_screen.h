#pragma once
#include <vector>

#include "display/display.h"
#include "display/placed_text.h"

// The DEEL 3 screen: a picture area above the frame's middle line, a lower pane for the page
// texts below it, and the SleeveScale and DrumScaleStrip masters at the right edge.

void DrawReadingFrame(Display& display);
void ClearPictureArea(Display& display);
void ClearLowerPane(Display& display);
// Each text at its cell, ending its line.
void WritePaneLines(Display& display, const std::vector<PlacedText>& lines);
