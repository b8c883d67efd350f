#pragma once
#include <string_view>

#include "lesson_measuring/reference_reading.h"

// Sizes are below this many mm: the results table prints a size in the field "###.##".
inline constexpr float kReferenceSizeLimit = 1000;

// The ten sizes from a reference file's bytes, or why they are refused. The text is decoded
// (DecodeFileText); a first line without a digit is a header and skipped; a numbering column
// (HasNumberingColumn) is refused; the decimal sign is decided (DecideReferenceLayout). Then
// items are separated by commas (not in a decimal-comma file), semicolons, tabs, blanks and
// line ends (CR LF, CR or LF), blanks next to a separator counting with it. Each of the ten
// must be a size above 0 and below 1000 mm written as a bare number: an empty item, text,
// a unit after or a sign before the number is refused, naming its line and what stands
// there. Anything after the tenth item is not read.
ReferenceReading ReadReferenceText(std::string_view bytes);
