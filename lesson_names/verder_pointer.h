#pragma once
#include <functional>

#include "display/arrow_loop.h"
#include "display/display.h"

// The two buttons the arrow can choose, drawn by whoever builds the screen.
inline constexpr HitBox kVerderBox{525, 110, 614, 130};
inline constexpr HitBox kHelpBox{525, 150, 614, 170};

// Prints help page n in the help area and returns at once (nothing for an unknown n).
using HelpPagePrinter = std::function<void(int helpNumber)>;

// Steers arrowImage (tip = its top-left pixel) with the cursor keys until the space bar is
// pressed inside VERDER. HELP prints page helpNumber and waits for the space bar; a space
// bar elsewhere shows a short reminder. On return the arrow is erased and the help area is
// black; the rest of the screen is as before.
void WaitForVerder(Display& display, const Image& arrowImage, int helpNumber, const HelpPagePrinter& showHelpPage);
