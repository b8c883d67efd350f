#pragma once
#include "display/display.h"
#include "lesson_reading/reading_state.h"

// Arrow positions (left edge x of the RulerArrow image) at the ends of the ruler.
inline constexpr float kArrowAtZero = 33;
inline constexpr float kArrowAtTwentyFive = 533;

// Places the RulerArrow by plain copy at (arrowX, 44); its blank margin erases the arrow's
// previous place up to 21 pixels left or 27 right of it.
void PlaceRulerArrow(Display& display, const ReadingState& state, float arrowX);

// Slides the arrow 10 pixels a step from one position to another, pausing after each place.
void SlideRulerArrow(Display& display, const ReadingState& state, int fromX, int toX);

// The millimetre mark the arrow's tip points at.
inline float RulerArrowMeasure(float arrowX) { return (arrowX - 33) / 20; }
