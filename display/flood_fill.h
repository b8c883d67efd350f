#pragma once
#include <cstdint>
#include <functional>

#include "display/screen.h"

// Paints the 4-connected region around (x, y) of pixels that are not the border colour.
// The region is found before anything is painted, so a paint that contains the border
// colour cannot stop or confuse the fill. Nothing happens when (x, y) has the border colour
// or lies off the screen. paint(x, y) gives the colour for each pixel of the region.
void floodRegion(Screen& screen, int x, int y, std::uint8_t border, const std::function<std::uint8_t(int, int)>& paint);
