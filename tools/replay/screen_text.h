#pragma once
#include <cstddef>
#include <string>

#include "display/screen.h"

// How the replay driver reads the screen: one character a cell. A graphics cell reads as
// its character when its pixels are exactly one glyph in one colour on colour 0, as a
// space when it is all 0, and as '#' otherwise.
struct CellReading {
    int code;    // character code; 0 for a graphics cell that is no glyph
    int fg;      // text: foreground 0-31; graphics: the glyph's colour
    int bg;      // text: background; graphics: 0
    char shown;  // the character in a screen dump
};

CellReading readCell(const Screen& screen, int row, int column);
std::string screenRow(const Screen& screen, int row);
// Up to length characters of a row from a column on (1-based).
std::string screenText(const Screen& screen, int row, int column, std::size_t length);
const char* modeName(ScreenMode mode);
