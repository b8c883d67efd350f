/*
 * Draws the lesson's arrow, keeps it as an image in the state, and lends that image and the tip to
 * the shared steering loop. The image must be built before any steering.
 */
#include "lesson_measuring/lesson_arrow.h"

#include "display/colours.h"
#include "lesson_measuring/checker_tile.h"

void BuildArrowImage(Display& display, MeasuringState& state) {
    display.runDrawCommands("BM10,10M+6,+20M+15,-7M10,10");
    display.floodFill({12, 14}, kCheckerTile, kHiResWhite);
    // The shaft's outline stays open between 20,27 and 26,24: the lower edge of the head closes
    // it, so the head comes first or the fill would leak out.
    display.runDrawCommands("c1bm20,27m+7,+7m+6,-3m-7,-7");
    display.floodFill({22, 28}, kHiResWhite, kHiResWhite);
    state.ArrowImage = display.grabImage({10, 10}, {33, 35});
    display.clearScreen();
}

void SteerLessonArrow(Display& display, MeasuringState& state, const ArrowField& field, const ArrowPress& onPress) {
    steerArrow(display, state.ArrowImage, state.ArrowTip, field, onPress);
}
