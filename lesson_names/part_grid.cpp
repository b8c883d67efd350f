/*
 * Lays out the quiz grid from fixed tables. One entry supplies a cell's picture, its mark
 * rectangle and its answer index, so what is drawn and what is answered stay together. The parts
 * are copied from the figure, whose rectangles end at x 380, so the grid from x 400 on does not
 * overwrite its own source.
 */
#include "lesson_names/part_grid.h"

#include <array>

#include "display/colours.h"

namespace {

const std::array<GridCell, 7> kCells{{
    {NamesPart::Beugel, {430, 7}, {407, 4}, {632, 46}, 5, "B E U G E L."},
    {NamesPart::VasteMeetstift, {425, 60}, {407, 54}, {493, 86}, 2, "V A S T E   M E E T S T I F T."},
    {NamesPart::VerstelbareMeetstift, {530, 52}, {507, 54}, {632, 86}, 6, "L O S S E   M E E T S T I F T."},
    {NamesPart::Vastzetschroef, {440, 93}, {407, 94}, {513, 126}, 7, "V A S T Z E T S C H R O E F."},
    {NamesPart::Huls, {555, 100}, {527, 94}, {632, 126}, 1, "H U L S."},
    {NamesPart::Trommel, {445, 138}, {407, 134}, {632, 171}, 3, "T R O M M E L."},
    {NamesPart::Gevoelsknop, {460, 177}, {407, 179}, {632, 196}, 4, "G E V O E L S K N O P."},
}};

// Index into kCells of each (row, column).
constexpr std::array<std::array<int, kGridColumns>, kGridRows> kLayout{{
    {0, 0},
    {1, 2},
    {3, 4},
    {5, 5},
    {6, 6},
}};

struct GridLine {
    Point from;
    Point to;
};

constexpr std::array<GridLine, 6> kGridLines{{
    {{400, 50}, {639, 50}},
    {{400, 90}, {639, 90}},
    {{400, 130}, {639, 130}},
    {{400, 175}, {639, 175}},
    {{500, 50}, {500, 90}},
    {{520, 90}, {520, 130}},
}};

}  // namespace

// Row and column count from 1; a 0 wraps to a huge index and .at throws.
const GridCell& gridCell(int row, int column) {
    return kCells[static_cast<size_t>(kLayout.at(static_cast<size_t>(row - 1)).at(static_cast<size_t>(column - 1)))];
}

void BuildPartGrid(Display& display) {
    // Starts at y 90: the help area above must already be black, since the parts go in by XOR.
    display.fillBox({400, 90}, {639, 199}, kHiResBlack);
    display.drawBox({400, 0}, {639, 199}, kHiResWhite);
    for (const GridLine& line : kGridLines) display.drawLine(line.from, line.to, kHiResWhite);
    for (const GridCell& cell : kCells) display.putImage(cell.imageAt, grabPart(display, cell.part), PutAction::Xor);
}
