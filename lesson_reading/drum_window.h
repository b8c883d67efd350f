#pragma once
#include <string>

#include "display/display.h"
#include "lesson_reading/reading_state.h"

// Shows the drum set at state.DrumTop: the strip's 40x41 window from that height is copied
// into state.DrumWindow and put into the drum drawing at (202,20).
void ShowDrumSetting(Display& display, ReadingState& state);

// The hundredths the drum shows on the reading line.
inline float DrumReading(const ReadingState& state) { return (150 - state.DrumTop) / 2; }

// A reading 0-49 as a point and two digits (".03", ".35"), to follow the "0" of a printed
// "0.03 mm.".
std::string DrumReadingText(float reading);

// The key a press on the drum at height y stands for: the drum turns toward the pressed line,
// so above the reading line the reading grows (the down key) and below it shrinks (the up
// key); "" on the line itself.
std::string DrumPressKey(int y, int readingLineY);
