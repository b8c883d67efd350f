#pragma once
#include <string>

#include "display/display.h"

// One fixed text of a page and the cell of its first character.
struct TextLine {
    int row;
    int column;
    const char* text;
};

// Prints text at (row, column) without ending the line, so row 25 never scrolls.
inline void printAt(Display& display, int row, int column, const std::string& text) {
    display.moveCursor(row, column);
    display.printText(text);
}

inline void printAt(Display& display, const TextLine& line) {
    printAt(display, line.row, line.column, line.text);
}
