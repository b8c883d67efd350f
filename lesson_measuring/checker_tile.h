#pragma once
#include "display/image.h"

// Alternate pixels, the second row shifted by one: the grey of the arrow and the shaft.
inline const Tile kCheckerTile{170, 85};
