/*
 * Draws the reading pages' frame and blacks its two panes; both clears stay inside the lines, so
 * the frame needs drawing only once.
 */
#include "lesson_reading/deel3_screen.h"
#include "display/colours.h"

void DrawReadingFrame(Display& display) {
    display.drawBox({0, 45}, {584, 199});
    display.drawBox({2, 46}, {576, 195});
    display.drawLine({0, 100}, {576, 100});
    display.drawLine({2, 102}, {584, 102});
}

void ClearPictureArea(Display& display) { display.fillBox({145, 55}, {500, 95}, kHiResBlack); }

void ClearLowerPane(Display& display) { display.fillBox({3, 105}, {575, 194}, kHiResBlack); }
