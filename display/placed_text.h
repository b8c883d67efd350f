#pragma once
#include <initializer_list>

#include "display/display.h"

// The colour of a text that takes whatever colour is set.
inline constexpr int kCurrentColour = -1;

// A fixed text of a page: the cell of its first character and, on pages whose texts each have
// a colour of their own, its colour.
struct PlacedText {
    int row;
    int column;
    const char* text;
    int colour = kCurrentColour;
};

// Prints the text at its cell, in its colour if it has one (the colour stays set). endLine
// ends the line; otherwise the cursor stays after the text.
inline void printPlaced(Display& display, const PlacedText& text, bool endLine) {
    if (text.colour != kCurrentColour) display.setTextColour(text.colour);
    display.printAt(text.row, text.column, text.text, endLine);
}

// The same for every text of a page, in order.
template <typename Texts>
void printTexts(Display& display, const Texts& texts, bool endLines) {
    for (const PlacedText& text : texts) printPlaced(display, text, endLines);
}

inline void printTexts(Display& display, std::initializer_list<PlacedText> texts, bool endLines) {
    printTexts<std::initializer_list<PlacedText>>(display, texts, endLines);
}
