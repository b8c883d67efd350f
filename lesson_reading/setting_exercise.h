#pragma once
#include "display/display.h"
#include "lesson_reading/reading_state.h"

// The pupil sets the drawn micrometer with the cursor keys (up/down 0.01 mm, left/right
// 0.5 mm), the wheel and presses on the picture, keeping DrumEdgeX and DrumTop on one size
// from 0.00 to 25.00 mm. Returns on space or a press on endPrompt.
void RunSettingControl(Display& display, ReadingState& state, const HitBox& endPrompt);

// One question for state.SettingQuestion (1-10): a size not asked before in this exercise,
// the pupil's setting, the verdict and the tally line. Returns on RETURN.
void RunSettingQuestion(Display& display, ReadingState& state);
