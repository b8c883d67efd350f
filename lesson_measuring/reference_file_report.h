#pragma once
#include <string>

#include "display/display.h"
#include "lesson_measuring/reference_reading.h"

// Tells the teacher why the reference file at path (relative to the working directory) was
// refused, which file and in which folder it was looked for, and how to write it where that
// helps: on the text screen and on standard error. Waits for a key.
void ReportReferenceFileFailure(Display& display, const ReferenceReading& reading, const std::string& path);
