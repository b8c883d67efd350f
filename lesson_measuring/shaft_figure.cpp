/*
 * Draws the shaft as ten touching boxes on a centre line and puts measure marks over it.
 * DrawShaftFigure comes first, then CaptureShaftImage while there is no mark yet. After that
 * RestoreShaftImage wipes the old mark before DrawMeasureMark sets the next.
 */
#include "lesson_measuring/shaft_figure.h"

#include "display/colours.h"
#include "lesson_measuring/checker_tile.h"

namespace {

struct Segment {
    double x1, y1, x2, y2;
};

// The mark's arrowheads touch the segment: y1 + 20 is its top edge, y2 - 20 its bottom edge.
struct MeasureMark {
    double x, y1, y2;
};

constexpr Segment kSegments[kMeasureCount] = {
    {10, 40, 88, 60},   {88, 42, 132, 58},  {132, 35, 190, 65}, {190, 40, 230, 60}, {230, 34, 320, 64},
    {320, 30, 366, 70}, {366, 35, 426, 65}, {426, 30, 490, 70}, {490, 27, 560, 73}, {560, 26, 624, 74},
};

constexpr MeasureMark kMarks[kMeasureCount] = {
    {50, 20, 80},  {100, 22, 78}, {160, 15, 85}, {210, 20, 80}, {280, 14, 84},
    {350, 10, 90}, {380, 15, 85}, {450, 10, 90}, {520, 7, 93},  {580, 6, 94},
};

// The rectangle must hold every mark, or putting the image back would leave bits of one: the
// tallest runs from y 6 to 94, inside 5 to 95.
constexpr Point kImageTopLeft{10, 5};
constexpr Point kImageBottomRight{620, 95};

}  // namespace

void DrawShaftFigure(Display& display) {
    // The centre line starts at the set pixel: dash 31, gap 3, dot 5, gap 3, every 42 pixels.
    display.setPixel({5, 50});
    for (int i = 0; i < 15; ++i) display.runDrawCommands("r30br4r4br4");
    for (const Segment& s : kSegments) {
        display.drawBox({s.x1, s.y1}, {s.x2, s.y2}, kHiResWhite);
        display.drawBox({s.x1 + 1, s.y1}, {s.x2 + 1, s.y2}, kHiResWhite);
        // The second box has its left edge at x1 + 1, so x1 + 2 is the first column inside both
        // outlines.
        display.floodFill({s.x1 + 2, s.y1 + 2}, kCheckerTile, kHiResWhite);
    }
}

void CaptureShaftImage(Display& display, MeasuringState& state) {
    state.ShaftImage = display.grabImage(kImageTopLeft, kImageBottomRight);
}

void RestoreShaftImage(Display& display, const MeasuringState& state) {
    display.putImage(kImageTopLeft, state.ShaftImage, PutAction::Copy);
}

void DrawMeasureMark(Display& display, int measureIndex) {
    // Index 1 gives entry 0 and 11 wraps round to it again; 0 would give -1, so the index must be
    // at least 1.
    const MeasureMark& m = kMarks[(measureIndex - 1) % kMeasureCount];
    const double top = m.y1 + 20;
    const double bottom = m.y2 - 20;
    display.drawLine({m.x, m.y1}, {m.x, m.y2}, kHiResWhite);
    display.drawLine({m.x, top}, {m.x - 5, m.y1 + 10}, kHiResWhite);
    display.drawLine({m.x, top}, {m.x + 5, m.y1 + 10}, kHiResWhite);
    display.drawLine({m.x, bottom}, {m.x - 5, m.y2 - 10}, kHiResWhite);
    display.drawLine({m.x, bottom}, {m.x + 5, m.y2 - 10}, kHiResWhite);
}
