#pragma once
#include "display/arrow_loop.h"
#include "display/display.h"
#include "lesson_measuring/measuring_state.h"

// Small steps over the lower right corner, for the VERDER block and the VERDER key. The
// lesson's arrow loops steer by the last character of every key, so typed H, P, K and M
// steer like the cursor keys.
inline constexpr ArrowSteps kFineArrowSteps{10, 5, 105, 170, 595, 500};

// Draws the sprite on the cleared graphics screen, captures it as state.ArrowImage and
// clears the screen.
void BuildArrowImage(Display& display, MeasuringState& state);

// Steers the arrow over field from state.ArrowTip until onPress returns true.
void SteerLessonArrow(Display& display, MeasuringState& state, const ArrowField& field, const ArrowPress& onPress);
