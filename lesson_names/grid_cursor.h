#pragma once
#include "display/display.h"
#include "lesson_names/part_grid.h"

// The inverted cell of the quiz grid. It keeps the unmarked picture of the marked cell so
// that unmarking restores it exactly.
class GridCursor {
public:
    explicit GridCursor(Display& display) : display_(display) {}

    // Puts the cursor on (row, column) and marks that cell.
    void start(int row, int column);

    // One extended key by its scan character: moves within the grid (edges hold), then
    // unmarks and marks again, also when the cell did not change.
    void move(char scan);

    // A press on a cell's marked rectangle moves the cursor there, as the keys would
    // (rows 1, 4 and 5 keep the column); a press on the marked cell leaves the picture.
    enum class Pressed { Nothing, OtherCell, MarkedCell };
    Pressed press(const Press& at);

    const GridCell& cell() const { return gridCell(row_, column_); }

private:
    void remark();
    void mark();

    Display& display_;
    int row_ = 1;
    int column_ = 1;
    int markedRow_ = 1;
    int markedColumn_ = 1;
    Image saved_;
};
