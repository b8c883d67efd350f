#pragma once
#include <string_view>

#include "lesson_measuring/reference_reading.h"

// The ten sizes from a reference file's bytes, or why they are refused. The text is decoded
// (DecodeFileText) and its decimal sign decided (DecideReferenceLayout); then items are
// separated by commas (not in a decimal-comma file), semicolons, tabs, blanks and line ends
// (CR LF, CR or LF), blanks next to a separator counting with it; an empty item is 0, an
// item that is no number too. Anything after the tenth item is not read.
ReferenceReading ReadReferenceText(std::string_view bytes);
