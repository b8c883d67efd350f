#pragma once
#include "display/display.h"

// Prints help page n (1-11) in the help area at the top right and returns at once; any
// other n prints nothing. The caller waits for the space bar and clears the area.
void ShowHelpPage(Display& display, int helpNumber);
