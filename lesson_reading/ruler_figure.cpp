/*
 * Draws the ruler and its panels, and takes the arrow image that later placements reuse. The arrow
 * is drawn once in the still empty right-hand panel, grabbed, and painted over.
 */
#include "lesson_reading/ruler_figure.h"
#include "display/colours.h"

namespace {

void DrawMarks(Display& display) {
    for (int x = 60; x <= 560; x += 20) {
        const bool everyFifthMillimetre = (x - 60) % 100 == 0;
        const double px = x;
        display.drawLine({px, everyFifthMillimetre ? 26.0 : 31.0}, {px, 36}, kHiResWhite);
    }
    // The half-millimetre marks hang below the line: x 70 is 0.5 mm.
    for (int x = 70; x <= 550; x += 20) {
        const double px = x;
        display.drawLine({px, 38}, {px, 42}, kHiResWhite);
    }
    display.drawLine({60, 37}, {560, 37}, kHiResWhite);
    display.printAt(3, 8, "0            5           10          15           20          25");
}

void DrawPanels(Display& display) {
    display.drawLine({0, 80}, {639, 80}, kHiResWhite);
    display.drawLine({440, 80}, {440, 199}, kHiResWhite);
    display.drawLine({441, 80}, {441, 199}, kHiResWhite);
    display.drawLine({0, 178}, {440, 178}, kHiResWhite);
    display.drawBox({0, 0}, {639, 199}, kHiResWhite);
}

void CaptureArrow(Display& display, ReadingState& state) {
    display.runDrawCommands("bm540,100nm-4,+4r1nm-4,+4d10r1nu11r1u10nm+4,+4r1nm+4,+4");
    // The tip is at x 542, 27 from the left edge at 515, so the image placed at 33 points at 60,
    // the 0 mark.
    state.RulerArrow = display.grabImage({515, 99}, {575, 109});
    // One row taller than the grab, since the shaft reaches y 110.
    display.fillBox({515, 99}, {575, 110}, kHiResBlack);
}

}  // namespace

void DrawRulerFigure(Display& display, ReadingState& state) {
    display.clearScreen();
    DrawMarks(display);
    DrawPanels(display);
    CaptureArrow(display, state);
    display.drawLine({440, 160}, {639, 160}, kHiResWhite);
}

void ClearRulerTextArea(Display& display) { display.fillBox({1, 81}, {439, 175}, kHiResBlack); }
