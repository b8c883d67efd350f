#pragma once
#include <string>

#include "display/display.h"

// A count in free number form followed by its label (" Goed !", " Fout !").
void PrintScoreLine(Display& display, int row, int column, float count, const std::string& label, bool endLine = false);

// The pause after each step of a slide or a turn: short enough to look like movement.
void Pause50(Display& display);
