/*
 * Copies the drum strip's current window into the drawing, and turns readings into text and
 * presses into keys.
 */
#include "lesson_reading/drum_window.h"

#include <cmath>

#include "display/keys.h"

void ShowDrumSetting(Display& display, ReadingState& state) {
    // DrumTop 80 takes rows 80 to 120, both included.
    state.DrumWindow = display.grabImage({600, state.DrumTop}, {639, state.DrumTop + 40});
    display.putImage({202, 20}, state.DrumWindow, PutAction::Copy);
}

std::string DrumReadingText(float reading) {
    const std::string digits = std::to_string(std::lround(reading));
    return (reading < 10 ? ".0" : ".") + digits;
}

std::string DrumPressKey(int y, int readingLineY) {
    if (y == readingLineY) return "";
    return y < readingLineY ? kDownKey : kUpKey;
}
