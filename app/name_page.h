#pragma once
#include <string>

#include "display/display.h"

// The longest name or number a pupil can type on the name page.
inline constexpr std::size_t kPupilNameLength = 20;

// The name page before lessons 2 and 3 (when the settings ask for it): the pupil types a
// name or number of at most kPupilNameLength characters and goes on with RETURN. Every
// character the screen has a glyph for is taken (letters with diacritics too); any other is
// refused with a line that says so. Returns the name as UTF-8 without blanks at its edges;
// never empty.
std::string AskPupilName(Display& display);
