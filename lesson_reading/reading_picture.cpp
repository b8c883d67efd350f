#include "lesson_reading/reading_picture.h"

namespace {
constexpr double kSleeveCopyLeft = 375;
constexpr double kStripLeft = 600;
constexpr double kStripRight = 639;
constexpr double kMasterHeight = 40;
}  // namespace

void AssembleReadingPicture(Display& display, ReadingState& state, const ReadingPicture& picture) {
    state.SleeveImage =
        display.grabImage({kSleeveCopyLeft, 0}, {picture.sleeveRight, kMasterHeight});
    state.DrumWindow = display.grabImage({kStripLeft, picture.drumTop},
                                         {kStripRight, picture.drumTop + kMasterHeight});
    display.putImage({kPictureLeft, kPictureTop}, state.SleeveImage, PutAction::Copy);
    display.putImage({picture.drumX, kPictureTop}, state.DrumWindow, picture.drumAction);
}
