#pragma once
#include "display/display.h"

// A fixed text of a page and the cell of its first character.
struct PlacedText {
    int row;
    int column;
    const char* text;
};

// The same for pages whose texts each have a colour of their own.
struct ColouredText {
    int colour;
    int row;
    int column;
    const char* text;
};

// Prints the text in its colour at its cell and ends the line; the colour stays set.
inline void printColoured(Display& display, const ColouredText& line) {
    display.setTextColour(line.colour);
    display.printAt(line.row, line.column, line.text, true);
}
