#pragma once
#include "display/display.h"
#include "lesson_names/part_table.h"

inline constexpr int kGridRows = 5;
inline constexpr int kGridColumns = 2;

// One cell of the quiz grid.
struct GridCell {
    NamesPart part;
    Point imageAt;      // where the copied part is put
    Point markTopLeft;  // the rectangle inverted while the cell is marked
    Point markBottomRight;
    int pointedPart;  // the PartName index this cell answers
    const char* trialLabel;
};

// The cell at row 1-5, column 1-2; rows 1, 4 and 5 hold one cell for both columns.
const GridCell& gridCell(int row, int column);

// Replaces the button panel and the help area by the grid of the seven parts, each copied
// out of the figure, which must still be on the screen.
void BuildPartGrid(Display& display);
