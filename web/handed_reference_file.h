#pragma once
#include "lesson_measuring/reference_file.h"

// The reference file the page hands over (reference_file.js): the one lesson 3 and the
// panel's check both read. Found in the page's folder, the working directory.
ReferenceSource HandedReferenceFile();
