#pragma once
#include <string>
#include <vector>

#include "display/backend/shown_text.h"

// The screen's rows as a reader hears them. A row falls apart into pieces where three or
// more blanks stand between them, so a page's text and the score box beside it are two
// lines. Pieces that lie close above one another and overlap sideways form a block; blocks
// are read one after the other, from the one that starts highest (leftmost first), so a
// score box beside a text comes after that text instead of inside its sentences. Letters
// spaced out for the eye ("V A S T Z E T S H R O E F aan.", "L O S S E   M E E T S T I F T")
// are read as words, since a reader would spell them; other runs of blanks read as one.
std::vector<ShownLine> readingLines(const std::vector<std::string>& rows);
