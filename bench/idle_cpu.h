#pragma once
#include <string>
#include <vector>

// The share of one core the program uses while it waits on the screen those keys lead to,
// measured over this many seconds once it has settled, in its own SDL window.
double programIdleShare(const std::vector<std::string>& keys, double seconds);

// The same for a bare SDL window that does nothing but wait for events.
double bareIdleShare(double seconds);

// The same for a bare SDL window that blinks one text row at the rate of the program's
// blinking text, sending only that row to the screen.
double bareBlinkingShare(double seconds);
