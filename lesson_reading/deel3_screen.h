#pragma once
#include <vector>

#include "display/display.h"

// The DEEL 3 screen: a picture area above the frame's middle line, a lower pane for the page
// texts below it, and the SleeveScale and DrumScaleStrip masters at the right edge.

// A page text, written at its cell and ending its line.
struct PaneLine {
    int row;
    int column;
    const char* text;
};

void DrawReadingFrame(Display& display);
void ClearPictureArea(Display& display);
void ClearLowerPane(Display& display);
void WritePaneLines(Display& display, const std::vector<PaneLine>& lines);
