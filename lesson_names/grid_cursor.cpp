#include "lesson_names/grid_cursor.h"

#include "display/keys.h"

void GridCursor::start(int row, int column) {
    row_ = row;
    column_ = column;
    mark();
}

void GridCursor::move(char scan) {
    switch (scan) {
        case kScanUp:
            if (row_ > 1) --row_;
            break;
        case kScanDown:
            if (row_ < kGridRows) ++row_;
            break;
        case kScanRight:
            column_ = 2;
            break;
        case kScanLeft:
            column_ = 1;
            break;
        default:
            break;
    }
    remark();
}

GridCursor::Pressed GridCursor::press(const Press& at) {
    for (int row = 1; row <= kGridRows; ++row) {
        for (int column : {column_, 3 - column_}) {
            const GridCell& pressed = gridCell(row, column);
            const bool inside = pressed.markTopLeft.x <= at.x && at.x <= pressed.markBottomRight.x &&
                                pressed.markTopLeft.y <= at.y && at.y <= pressed.markBottomRight.y;
            if (!inside) continue;
            if (&pressed == &cell()) return Pressed::MarkedCell;
            row_ = row;
            column_ = column;
            remark();
            return Pressed::OtherCell;
        }
    }
    return Pressed::Nothing;
}

void GridCursor::remark() {
    const GridCell& marked = gridCell(markedRow_, markedColumn_);
    display_.putImage(marked.markTopLeft, saved_, PutAction::Copy);
    mark();
}

void GridCursor::mark() {
    const GridCell& current = cell();
    saved_ = display_.grabImage(current.markTopLeft, current.markBottomRight);
    display_.putImage(current.markTopLeft, saved_, PutAction::InvertedCopy);
    markedRow_ = row_;
    markedColumn_ = column_;
}
