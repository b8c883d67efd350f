#pragma once
#include <initializer_list>
#include <string>

#include "display/display.h"

// One text of a page: the row it stands on and its words.
struct PageLine {
    int row;
    const char* text;
};

inline const std::string kSpaceKey = " ";
inline const std::string kReturnKey = "\r";

void PrintAt(Display& display, int row, int column, const std::string& text);

// The texts of a page, all starting at one column.
void PrintLines(Display& display, int column, std::initializer_list<PageLine> lines);

// A count in free number form followed by its label (" Goed !", " Fout !").
void PrintScoreLine(Display& display, int row, int column, float count, const std::string& label);

// Reads keys until this one comes; every other key is read and ignored.
void WaitForKey(Display& display, const std::string& key);

// The pause after each step of a slide or a turn: short enough to look like movement.
void Pause50(Display& display);
