/*
 * Keeps one grid cell inverted as the cursor and moves it by keys or presses. StartGridCursor must
 * come first, as it fills Saved and the marked position. Later moves change Row and Column and
 * leave the redrawing to Remark.
 */
#include "lesson_names/grid_cursor.h"

#include "display/keys.h"

namespace {

void Mark(Display& display, GridCursor& cursor) {
    const GridCell& current = CursorCell(cursor);
    cursor.Saved = display.grabImage(current.markTopLeft, current.markBottomRight);
    display.putImage(current.markTopLeft, cursor.Saved, PutAction::InvertedCopy);
    cursor.MarkedRow = cursor.Row;
    cursor.MarkedColumn = cursor.Column;
}

void Remark(Display& display, GridCursor& cursor) {
    // Row and Column may already name the new cell, so the old one is found by MarkedRow and
    // MarkedColumn. Its picture must go back first: on an unchanged cell Mark would otherwise save
    // the inverted picture as the plain one.
    const GridCell& marked = gridCell(cursor.MarkedRow, cursor.MarkedColumn);
    display.putImage(marked.markTopLeft, cursor.Saved, PutAction::Copy);
    Mark(display, cursor);
}

}  // namespace

void StartGridCursor(Display& display, GridCursor& cursor, int row, int column) {
    cursor.Row = row;
    cursor.Column = column;
    cursor.MarkedByPress = false;
    Mark(display, cursor);
}

void MoveGridCursor(Display& display, GridCursor& cursor, char scan) {
    switch (scan) {
    case kScanUp:
        if (cursor.Row > 1) --cursor.Row;
        break;
    case kScanDown:
        if (cursor.Row < kGridRows) ++cursor.Row;
        break;
    case kScanRight: cursor.Column = 2; break;
    case kScanLeft: cursor.Column = 1; break;
    default: break;
    }
    cursor.MarkedByPress = false;
    Remark(display, cursor);
}

GridPress PressGridCursor(Display& display, GridCursor& cursor, const Press& at) {
    for (int row = 1; row <= kGridRows; ++row) {
        // 3 - Column is the other column (1 gives 2, 2 gives 1). The current column is tried
        // first, so it stays when both cells of a row contain the press.
        for (int column : {cursor.Column, 3 - cursor.Column}) {
            const GridCell& pressed = gridCell(row, column);
            if (!wholePixels(pressed.markTopLeft, pressed.markBottomRight).contains(at.point())) continue;
            if (&pressed == &CursorCell(cursor)) {
                // A cell marked by keys takes two presses: the first only sets MarkedByPress.
                if (cursor.MarkedByPress) return GridPress::Chosen;
            } else {
                cursor.Row = row;
                cursor.Column = column;
                Remark(display, cursor);
            }
            cursor.MarkedByPress = true;
            return GridPress::Marked;
        }
    }
    return GridPress::Nothing;
}
