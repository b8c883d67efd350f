#pragma once
#include <optional>
#include <string>
#include <vector>

// One line for a reader: where it starts on the screen (1-based) and what it says.
struct ShownLine {
    int row = 0;
    int column = 0;
    std::string text;

    bool operator==(const ShownLine& other) const {
        return row == other.row && column == other.column && text == other.text;
    }
};

// The text a screen shows, for a reader beside the picture: its rows top to bottom, each
// without trailing blanks (a cell that holds no character reads as a blank), and the same
// text as lines in reading order (reading_lines.h). A picture page (a graphics mode) also
// has a drawing, which is never put into words: it may hold the answer. While an arrow
// chooses among drawn controls, pointedControl names the one under its tip ("" for none).
struct ShownText {
    bool picture = false;
    std::vector<std::string> rows;
    std::vector<ShownLine> lines;
    std::optional<std::string> pointedControl;

    bool operator==(const ShownText& other) const {
        return picture == other.picture && rows == other.rows && lines == other.lines &&
               pointedControl == other.pointedControl;
    }
};
