#pragma once
#include <functional>

#include "display/display.h"

// How one arrow loop moves the arrow: the steps, and the limits each tested on the position
// before the step.
struct ArrowSteps {
    float stepX;
    float stepY;
    float upWhileAbove;     // "H" moves up only while Y is above this
    float downWhileBelow;   // "P"
    float rightWhileBelow;  // "M"
    float leftWhileAbove;   // "K"
};

// Small steps over the lower right corner, for the VERDER block and the VERDER key.
inline constexpr ArrowSteps kFineArrowSteps{10, 5, 105, 170, 595, 500};

// The arrow sprite of this lesson, drawn and erased by XOR so it passes over any drawing.
// x, y is its tip, the sprite's top-left corner; every loop starts where the last one left
// it unless it sets its own start.
class LessonArrow {
public:
    explicit LessonArrow(Display& display) : display_(display) {}

    // Draws the sprite on the cleared graphics screen, captures it and clears the screen.
    void build();

    // Shows the arrow and moves it by the last character of each key text (so typed H, P,
    // K, M move it like the cursor keys) until onSpace returns true for a space bar press;
    // then erases it.
    void steer(const ArrowSteps& steps, const std::function<bool()>& onSpace);

    float x = 0;
    float y = 0;

private:
    void move(char direction, const ArrowSteps& steps);
    void xorAt(float atX, float atY);

    Display& display_;
    Image sprite_;
};
