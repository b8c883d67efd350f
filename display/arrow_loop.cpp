#include "display/arrow_loop.h"

#include <cmath>
#include <optional>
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
    default: break;
    }
    return tip;
}

// The values one coordinate takes under the keys that move it (less, more) from start.
std::vector<double> reachable(Point start, char less, char more, const ArrowSteps& steps, double Point::*axis) {
    std::vector<double> values{start.*axis};
    for (char direction : {less, more}) {
        for (Point at = start;;) {
            const Point next = step(at, direction, steps);
            if (next.*axis == at.*axis) break;
            values.push_back(next.*axis);
            at = next;
        }
    }
    return values;
}

// The value strictly between low and high nearest to wanted; nothing when none is.
std::optional<double> nearestInside(const std::vector<double>& values, double low, double high, double wanted) {
    std::optional<double> best;
    for (double value : values) {
        if (value <= low || value >= high) continue;
        if (!best || std::abs(value - wanted) < std::abs(*best - wanted)) best = value;
    }
    return best;
}

// Where the keys could bring the tip inside the box, as near the press as they go.
std::optional<Point> placeInBox(Point tip, const HitBox& box, const Press& press, const ArrowSteps& steps) {
    const auto x = nearestInside(reachable(tip, kScanLeft, kScanRight, steps, &Point::x), box.left, box.right, press.x);
    const auto y = nearestInside(reachable(tip, kScanUp, kScanDown, steps, &Point::y), box.top, box.bottom, press.y);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

}  // namespace

int boxAt(const std::vector<ArrowBox>& boxes, Point p, HitBox ArrowBox::*area) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if ((boxes[i].*area).contains(p)) return static_cast<int>(i);
    return -1;
}

void steerArrow(Display& display, const Image& arrow, Point& tip, const ArrowField& field, const ArrowPress& onPress) {
    Point drawnAt = tip;
    display.putImage(drawnAt, arrow, PutAction::Xor);
    const auto tellTip = [&] {
        const int box = boxAt(field.boxes, tip, &ArrowBox::tip);
        display.pointAt(std::string(box >= 0 ? field.boxes[box].name : std::string_view{}));
    };
    tellTip();
    const auto showTip = [&] {
        if (tip.x == drawnAt.x && tip.y == drawnAt.y) return;
        display.putImage(drawnAt, arrow, PutAction::Xor);
        display.putImage(tip, arrow, PutAction::Xor);
        drawnAt = tip;
        tellTip();
    };
    for (;;) {
        const Input input = display.pollInput();
        if (input.press) {
            // A press beside every box (or on one the keys cannot reach) is the space bar
            // beside every box, wherever the arrow stands: it never chooses by accident.
            const int pressed = boxAt(field.boxes, input.press->point(), &ArrowBox::drawn);
            const auto place =
                pressed >= 0 ? placeInBox(tip, field.boxes[pressed].tip, *input.press, field.steps) : std::nullopt;
            if (place) {
                tip = *place;
                showTip();
            }
            if (onPress(place ? boxAt(field.boxes, tip, &ArrowBox::tip) : -1)) break;
            continue;
        }
        if (input.key == kSpaceKey && onPress(boxAt(field.boxes, tip, &ArrowBox::tip))) break;
        tip = step(tip, directionOf(input.key, field.keys), field.steps);
        showTip();
    }
    display.putImage(drawnAt, arrow, PutAction::Xor);
    display.pointAt(std::nullopt);
}
