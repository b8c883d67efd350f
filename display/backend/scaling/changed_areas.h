#pragma once
#include <vector>

#include "display/backend/frame.h"
#include "display/backend/scaling/pixel_rect.h"

// Where two frames of one size differ: one rectangle per run of changed rows, from the
// leftmost to the rightmost changed pixel of the run. Blinking text and a typed character
// give a few small rectangles, so only those need scaling and sending to the screen.
std::vector<PixelRect> changedAreas(const Frame& before, const Frame& after);
