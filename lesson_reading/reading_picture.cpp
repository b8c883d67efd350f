/*
 * Composes the micrometer from two pieces grabbed off the display, keeping both images in the
 * state.
 */
#include "lesson_reading/reading_picture.h"

namespace {
constexpr double kStripLeft = 600;
constexpr double kStripRight = 639;
constexpr double kMasterHeight = 40;
}  // namespace

Image GrabDrumWindow(Display& display, double drumTop) {
    return display.grabImage({kStripLeft, drumTop}, {kStripRight, drumTop + kMasterHeight});
}

void AssembleReadingPicture(Display& display, ReadingState& state, const ReadingPicture& picture) {
    state.SleeveImage = display.grabImage({kSleeveCopyLeft, 0}, {picture.sleeveRight, kMasterHeight});
    state.DrumWindow = GrabDrumWindow(display, picture.drumTop);
    display.putImage({kPictureLeft, kPictureTop}, state.SleeveImage, PutAction::Copy);
    // With sleeveRight 556 the sleeve ends at 145 + 556 - 375 = 326, so a drumX of 326 joins it
    // there.
    display.putImage({picture.drumX, kPictureTop}, state.DrumWindow, picture.drumAction);
}
