#pragma once
#include <cstdint>

#include "display/screen.h"

// Pixel primitives on screen memory, in whole pixels, clipped by the screen.
void rasterLine(Screen& screen, int x0, int y0, int x1, int y1, std::uint8_t colour);
void rasterBox(Screen& screen, int x0, int y0, int x1, int y1, std::uint8_t colour);
void rasterFilledBox(Screen& screen, int x0, int y0, int x1, int y1, std::uint8_t colour);

// Points (cx + r cos t, cy - aspect r sin t) for t from start to end counter-clockwise
// (end below start passes through 0), close enough that the curve has no gaps.
void rasterArc(Screen& screen, double cx, double cy, double radius, double aspect, double start, double end,
               std::uint8_t colour);
