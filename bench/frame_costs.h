#pragma once
#include "display/backend/frame.h"
#include "display/screen.h"

// Seconds for one conversion of the screen memory to a frame.
double conversionSeconds(const Screen& screen);

// Seconds for one present through the program's SDL window, the frames shown in turn (so
// each present carries the difference between them).
double backendPresentSeconds(const Frame& first, const Frame& second);

// The same presents through a bare SDL window that uploads each frame whole.
double barePresentSeconds(const Frame& first, const Frame& second);
