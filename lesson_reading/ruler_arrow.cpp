/*
 * Puts the captured arrow image on the ruler strip, at once or step by step, without recording the
 * place in state.ArrowX.
 */
#include "lesson_reading/ruler_arrow.h"

#include <cstdlib>

#include "lesson_reading/reading_page.h"

void PlaceRulerArrow(Display& display, const ReadingState& state, float arrowX) {
    display.putImage({arrowX, 44}, state.RulerArrow, PutAction::Copy);
}

void SlideRulerArrow(Display& display, const ReadingState& state, int fromX, int toX) {
    const int step = toX >= fromX ? 10 : -10;
    // Both ends are shown: 273 to 413 gives 140 / 10 + 1 = 15 places.
    const int places = std::abs(toX - fromX) / 10 + 1;
    for (int i = 0; i < places; ++i) {
        PlaceRulerArrow(display, state, static_cast<float>(fromX + i * step));
        Pause50(display);
    }
}
