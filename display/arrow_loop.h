#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "display/display.h"
#include "display/hit_box.h"

// How the cursor keys move the tip: the steps, and the limits each tested on the tip before
// the step, so the tip can end one step past a limit.
struct ArrowSteps {
    double stepX;
    double stepY;
    double upWhileBelow;      // up moves only while y is greater than this
    double downWhileAbove;    // down, while y is less
    double rightWhileLeftOf;  // right, while x is less
    double leftWhileRightOf;  // left, while x is greater
};

// Which keys steer: the cursor keys only, or every key by its last character (so typed H, P,
// K and M steer like the cursor keys).
enum class SteeringKeys { CursorKeys, LastCharacter };

// A button the arrow can choose: the tip counts for it only strictly inside `tip`, a press
// anywhere on `drawn`, every pixel of the button as it stands on the screen. `name` is what a
// reader beside the picture is told the arrow points at; a box without one is never told.
struct ArrowBox {
    HitBox tip;
    HitBox drawn;
    std::string_view name{};
};

// One arrow loop: how the arrow moves and the boxes the space bar can choose, first match
// first. Everything a press needs is here, so the place a box is reached from can be found.
struct ArrowField {
    ArrowSteps steps;
    SteeringKeys keys;
    std::vector<ArrowBox> boxes;
};

// The index of the first box whose area (ArrowBox::tip or ArrowBox::drawn) holds the point,
// or -1.
int boxAt(const std::vector<ArrowBox>& boxes, Point p, HitBox ArrowBox::*area);

// Called on every space bar with the box under the tip (-1 for none); true ends the loop.
using ArrowPress = std::function<bool(int box)>;

// Shows arrow with its top-left pixel at tip, drawn and erased by XOR so it passes over any
// drawing, and steers it until onPress returns true; then erases it. tip is left where the
// arrow stood. A press on a drawn box puts the tip where the keys could bring it inside it,
// as near the press as they go, and counts as the space bar there; a press elsewhere counts
// as the space bar beside every box (onPress(-1)). Meanwhile the display tells a reader the
// name of the box under the tip (display.pointAt); the loop's boxes hold no answer.
void steerArrow(Display& display, const Image& arrow, Point& tip, const ArrowField& field, const ArrowPress& onPress);
