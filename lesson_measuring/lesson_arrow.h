#pragma once
#include "display/arrow_loop.h"
#include "display/display.h"

// Small steps over the lower right corner, for the VERDER block and the VERDER key. Every
// key steers by its last character, so typed H, P, K and M steer like the cursor keys.
inline constexpr ArrowSteps kFineArrowSteps{10, 5, 105, 170, 595, 500};

// The arrow sprite of this lesson. tip is its top-left corner; every loop starts where the
// last one left it unless it sets its own start.
class LessonArrow {
public:
    explicit LessonArrow(Display& display) : display_(display) {}

    // Draws the sprite on the cleared graphics screen, captures it and clears the screen.
    void build();

    // Steers the arrow over field from tip until onPress returns true.
    void steer(const ArrowField& field, const ArrowPress& onPress) {
        steerArrow(display_, sprite_, tip, field, onPress);
    }

    Point tip;

private:
    Display& display_;
    Image sprite_;
};
