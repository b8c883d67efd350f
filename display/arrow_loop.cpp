#include "display/arrow_loop.h"

#include <string>

#include "display/keys.h"

namespace {

char directionOf(const std::string& key, SteeringKeys keys) {
    if (keys == SteeringKeys::LastCharacter) return key.empty() ? '\0' : key.back();
    return scanOf(key);
}

// The tip after one key; keys at a limit, and other keys, leave it.
Point step(Point tip, char direction, const ArrowSteps& steps) {
    switch (direction) {
    case kScanUp:
        if (tip.y > steps.upWhileBelow) tip.y -= steps.stepY;
        break;
    case kScanDown:
        if (tip.y < steps.downWhileAbove) tip.y += steps.stepY;
        break;
    case kScanRight:
        if (tip.x < steps.rightWhileLeftOf) tip.x += steps.stepX;
        break;
    case kScanLeft:
        if (tip.x > steps.leftWhileRightOf) tip.x -= steps.stepX;
        break;
    default:
        break;
    }
    return tip;
}

}  // namespace

int boxAt(const std::vector<HitBox>& boxes, Point p) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].contains(p)) return static_cast<int>(i);
    return -1;
}

void steerArrow(Display& display, const Image& arrow, Point& tip, const ArrowField& field,
                const ArrowPress& onPress) {
    Point drawnAt = tip;
    display.putImage(drawnAt, arrow, PutAction::Xor);
    for (;;) {
        const std::string key = display.pollKey();
        if (key == kSpaceKey && onPress(boxAt(field.boxes, tip))) break;
        tip = step(tip, directionOf(key, field.keys), field.steps);
        if (tip.x != drawnAt.x || tip.y != drawnAt.y) {
            display.putImage(drawnAt, arrow, PutAction::Xor);
            display.putImage(tip, arrow, PutAction::Xor);
            drawnAt = tip;
        }
    }
    display.putImage(drawnAt, arrow, PutAction::Xor);
}
