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
    // Whether the pupil marked the current cell with a press in this question or trial step;
    // only then does a press on it choose it.
    bool MarkedByPress = false;
};

// Puts the cursor on (row, column) and marks that cell; not by a press.
void StartGridCursor(Display& display, GridCursor& cursor, int row, int column);

// One extended key by its scan character: moves within the grid (edges hold), then unmarks
// and marks again, also when the cell did not change; the mark is then no press's.
void MoveGridCursor(Display& display, GridCursor& cursor, char scan);

// A press on a cell's marked rectangle marks it by press, moving the cursor there as the keys
// would (rows 1, 4 and 5 keep the column); a second press on a cell so marked chooses it.
// The picture stays when the cell is already marked.
enum class GridPress { Nothing, Marked, Chosen };
GridPress PressGridCursor(Display& display, GridCursor& cursor, const Press& at);

inline const GridCell& CursorCell(const GridCursor& cursor) { return gridCell(cursor.Row, cursor.Column); }
