#pragma once
#include <functional>

#include "display/display.h"

// Draws with draw until it gives a measure not in [askedBegin, askedEnd). A repeat comes back
// until the time of day moves on, so it waits a clock step before drawing again.
float DrawNewMeasure(Display& display, const float* askedBegin, const float* askedEnd,
                     const std::function<float()>& draw);
