#pragma once
#include <vector>

#include "display/display.h"

// Builds the lesson-1 screen from nothing (HiResMode on): the figure of the instrument, the
// dividing lines and the button panel. Returns the pointer's arrow image, which is drawn,
// captured and wiped first. A second call gives the same screen.
Image BuildNamesScreen(Display& display);

// BuildNamesScreen in its three stages, so that each fill of the figure can be checked alone.
struct FigureFill {
    Point start;
    Tile pattern;
};
Image drawNamesOutlines(Display& display);     // arrow, outlines, lines, buttons
const std::vector<FigureFill>& figureFills();  // in drawing order, bounded by white
void finishNamesScreen(Display& display);      // button bevels and the range label
