#pragma once
#include <string>

#include "display/display.h"
#include "lesson_reading/reading_state.h"

// The drum turns by itself: DrumTop goes from one height to another 2 a step, each view
// followed by a pause. Keys pressed meanwhile wait for the page's next wait.
void TurnDrum(Display& display, ReadingState& state, int fromTop, int toTop);

// The pupil turns the drum with the up key (reading down by 1) and the down key (up by 1),
// 49 following 0 and 0 following 49, until endKey or a press on endPrompt. The wheel turns it
// as those keys; a press on the drum turns it toward the pressed line. Every extended
// key shows the setting again, and with showReading its reading at row 22, column 60.
void RunDrumTurningLoop(Display& display, ReadingState& state, const std::string& endKey, const HitBox& endPrompt,
                        bool showReading);
