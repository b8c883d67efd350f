#pragma once
#include <string>
#include <vector>

// The text a screen shows, for a reader beside the picture: its rows top to bottom, each
// without trailing blanks; a cell that holds no character reads as a blank. A picture page
// (a graphics mode) also has a drawing, which is never put into words: it may hold the
// answer.
struct ShownText {
    bool picture = false;
    std::vector<std::string> rows;

    bool operator==(const ShownText& other) const { return picture == other.picture && rows == other.rows; }
};
