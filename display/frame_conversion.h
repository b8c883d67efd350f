#pragma once
#include <cstdint>

#include "display/backend/frame.h"
#include "display/screen.h"

// The sixteen adapter colours as 0xRRGGBB.
std::uint32_t paletteColour(int index);

// The screen as the adapter shows it: text cells drawn with the font into 640x200, the
// two-colour mode black and white, the four-colour mode with palette 1 (or 0).
// blinkVisible: whether blinking characters are shown in this phase.
Frame convertToFrame(const Screen& screen, bool blinkVisible);

// The same into a frame that is there already, reusing its memory.
void convertToFrame(const Screen& screen, bool blinkVisible, Frame& frame);

// Draws only the blinking cells of a frame made from this screen anew, for a new phase.
void redrawBlinkingCells(Frame& frame, const Screen& screen, bool blinkVisible);

// Whether any text cell blinks (only then does the blink phase need a new frame).
bool hasBlinkingText(const Screen& screen);
