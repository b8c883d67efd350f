#pragma once
#include <string>

// Writes line and a newline on standard error, through the C library's stream: the page goes
// without iostreams, whose locales would cost it a sixth of its size and time at its start.
void SayOnStandardError(const std::string& line);
