#pragma once
#include <string>
#include <vector>

// Seconds from starting a process to its first frame on the screen: the median over several
// starts of this benchmark program again as "--first-frame program" (the program's own
// start: window, sound, start-up check, menu) or "--first-frame bare" (a bare SDL window),
// with these NAME=VALUE settings added to its environment.
double startUpSeconds(const std::string& which, const std::vector<std::string>& settings = {});

// In such a started process: starts that way, writes the monotonic time of the first
// present to standard output and ends. Returns the exit status when it cannot.
int runUntilFirstFrame(const std::string& which);
