#pragma once
#include "display/point.h"

// A rectangle of the picture that answers the arrow tip or a press. Only points strictly
// inside its edges hit it, so a tip standing on a button's drawn outline chooses nothing;
// by default it holds no point.
struct HitBox {
    double left = 0;
    double top = 0;
    double right = -1;
    double bottom = -1;

    bool contains(Point p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
};

// The whole pixels from (left, top) to (right, bottom), both corners included: the edges
// lie half a pixel outside them, so a press on any of them hits.
constexpr HitBox wholePixels(int left, int top, int right, int bottom) {
    return HitBox{left - 0.5, top - 0.5, right + 0.5, bottom + 0.5};
}

// The same for corners given as points on whole pixels.
constexpr HitBox wholePixels(Point topLeft, Point bottomRight) {
    return HitBox{topLeft.x - 0.5, topLeft.y - 0.5, bottomRight.x + 0.5, bottomRight.y + 0.5};
}

// The pixels of a drawn outline, its edges included: the same rectangle, each edge taken
// half a pixel outward.
constexpr HitBox withEdges(const HitBox& outline) {
    return wholePixels(Point{outline.left, outline.top}, Point{outline.right, outline.bottom});
}

// The text cells from (firstRow, firstColumn) to (lastRow, lastColumn).
constexpr HitBox textCells(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    return wholePixels((firstColumn - 1) * 8, (firstRow - 1) * 8, lastColumn * 8 - 1, lastRow * 8 - 1);
}
