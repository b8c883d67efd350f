#pragma once
#include <string_view>

#include "lesson_measuring/reference_reading.h"

// The ten sizes from a reference file's bytes, or why they are refused. The text is decoded
// (DecodeFileText); a first line without a digit is a header and skipped; a numbering column
// (HasNumberingColumn) is refused; the decimal sign is decided (DecideReferenceLayout). Then
// items are separated by commas (not in a decimal-comma file), semicolons, tabs, blanks and
// line ends (CR LF, CR or LF), blanks next to a separator counting with it. Each of the ten
// is read as numericValue reads it. Refused, naming its line and what stands there, is what
// lesson 3 would turn into a size the teacher did not write: an empty item, text, a unit
// standing apart ("11,97 mm") or a sign before the number; so is a size the results table
// cannot show in its column. Noted is a unit against the number ("11.97mm", read as 11.97),
// a size of 0 or below, beyond the micrometers or in the table's "%" form, and anything after
// the tenth item, which is not read.
ReferenceReading ReadReferenceText(std::string_view bytes);
