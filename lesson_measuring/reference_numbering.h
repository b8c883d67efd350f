#pragma once
#include <string_view>

#include "lesson_measuring/reference_layout.h"

// Whether the lines of a reference file number their sizes: the first item of every line
// (up to the tenth line with something on it, at least two) counts 1, 2, 3, ..., written
// "1", "1." "1)" or "1:", with more after it on its line; a comma ends the item unless it
// is the decimal sign. Such a column, read as sizes, would fill half the places with the
// numbers.
bool HasNumberingColumn(std::string_view text, DecimalSign sign);
