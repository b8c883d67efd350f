#pragma once
#include "display/display.h"

// The sleeve's millimetre scale, drawn once as the master that every ReadingPicture copies
// from: 10 pixels per millimetre, 0 mm at x = 380, 25 mm at x = 630, reading line at y = 20.
constexpr int kSleeveZeroX = 380;
constexpr int kSleevePixelsPerMm = 10;

void DrawSleeveScale(Display& display);
