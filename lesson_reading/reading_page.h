#pragma once
#include <initializer_list>
#include <string>

#include "display/display.h"

// One text of a page: the row it stands on and its words.
struct PageLine {
    int row;
    const char* text;
};

// The texts of a page, all starting at one column.
void PrintLines(Display& display, int column, std::initializer_list<PageLine> lines);

// A count in free number form followed by its label (" Goed !", " Fout !").
void PrintScoreLine(Display& display, int row, int column, float count, const std::string& label,
                    bool endLine = false);

// The pause after each step of a slide or a turn: short enough to look like movement.
void Pause50(Display& display);
