#pragma once
#include <string>

#include "display/display.h"

// Tells the teacher why the reference file at path (relative to the working directory)
// could not be read, which file and in which folder it was looked for: on the text screen
// and on standard error. Waits for a key.
void ReportReferenceFileFailure(Display& display, const std::string& reason, const std::string& path);
