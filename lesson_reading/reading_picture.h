#pragma once
#include "display/display.h"
#include "lesson_reading/reading_state.h"

// A view of the whole micrometer, assembled from the masters: the sleeve scale from x 375 to
// sleeveRight (so the ticks up to there are visible) and, beside it at drumX, the drum window
// whose top is drumTop on the DrumScaleStrip.
struct ReadingPicture {
    double sleeveRight;
    double drumTop;
    double drumX;
    PutAction drumAction;
};

// The picture's top-left corner; the sleeve's reading line lands on y = 75.
constexpr double kPictureLeft = 145;
constexpr double kPictureTop = 55;
// Where the sleeve copy starts on the master, 5 pixels left of its 0 tick.
constexpr double kSleeveCopyLeft = 375;

// The 40x41 part of the DrumScaleStrip whose top row is at strip height drumTop.
Image GrabDrumWindow(Display& display, double drumTop);

// Captures into state.SleeveImage and state.DrumWindow and puts both on the picture area.
void AssembleReadingPicture(Display& display, ReadingState& state, const ReadingPicture& picture);
