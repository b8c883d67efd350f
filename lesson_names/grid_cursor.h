#pragma once
#include "display/display.h"
#include "lesson_names/part_grid.h"

// The inverted cell of the quiz grid. It keeps the unmarked picture of the marked cell so
// that unmarking restores it exactly.
struct GridCursor {
    int Row = 1;
    int Column = 1;
    int MarkedRow = 1;
    int MarkedColumn = 1;
    Image Saved;
};

// Puts the cursor on (row, column) and marks that cell.
void StartGridCursor(Display& display, GridCursor& cursor, int row, int column);

// One extended key by its scan character: moves within the grid (edges hold), then unmarks
// and marks again, also when the cell did not change.
void MoveGridCursor(Display& display, GridCursor& cursor, char scan);

// A press on a cell's marked rectangle moves the cursor there, as the keys would (rows 1, 4
// and 5 keep the column); a press on the marked cell leaves the picture.
enum class GridPress { Nothing, OtherCell, MarkedCell };
GridPress PressGridCursor(Display& display, GridCursor& cursor, const Press& at);

inline const GridCell& CursorCell(const GridCursor& cursor) { return gridCell(cursor.Row, cursor.Column); }
