#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "display/backend/shown_text.h"
#include "display/screen.h"

// The screen read as text (UTF-8), one character a cell, as the replay driver dumps it and the
// web page's reader gets it. A graphics cell reads as its character when its pixels are exactly
// one glyph in one colour on colour 0, as a space when it is all 0, and as '#' otherwise.
struct CellReading {
    int code;           // character code; 0 for a graphics cell that is no glyph
    int fg;             // text: foreground 0-31; graphics: the glyph's colour
    int bg;             // text: background; graphics: 0
    std::string shown;  // the character in a screen dump, as UTF-8
};

CellReading readCell(const Screen& screen, int row, int column);
std::string screenRow(const Screen& screen, int row);
// The characters of up to length cells of a row from a column on (1-based).
std::string screenText(const Screen& screen, int row, int column, std::size_t length);
const char* modeName(ScreenMode mode);

// Cells of one row, 1-based.
struct CellSpan {
    int row;
    int column;
    int length;
};

// The text for a reader: every row, trailing blanks dropped, and its lines in reading
// order (reading_lines.h); no control is pointed at. In graphics modes a cell reads
// as the character printed into it while its pixels still show that character's glyph;
// every other cell (a drawing, text partly covered, an unprintable character) reads as a
// blank, and so do the cells of leftOut.
ShownText shownText(const Screen& screen, const std::optional<CellSpan>& leftOut);
