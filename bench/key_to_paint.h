#pragma once
#include <vector>

// Seconds from a key arriving in the window to the end of the present that shows its
// answer, for this many keys (arrow down and up in turn, one every 150 ms).

// The program on lesson 1's first page, where they move the arrow.
std::vector<double> programKeyToPaint(int keys);

// A bare SDL window that paints a text row on each key, sending only that row.
std::vector<double> bareKeyToPaint(int keys);
