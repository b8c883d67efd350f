#pragma once
#include <optional>
#include <string>

#include "display/backend/key_texts.h"
#include "display/hit_box.h"
#include "display/point.h"

// A pressed pixel of the picture, in the screen's own coordinates.
struct Press {
    int x = 0;
    int y = 0;

    // The text cell under it.
    int row() const { return y / 8 + 1; }
    int column() const { return x / 8 + 1; }
    Point point() const { return Point{static_cast<double>(x), static_cast<double>(y)}; }
};

// What one poll found: a key text, a press, wheel steps, or nothing at all.
struct Input {
    std::string key;  // "" when no key came
    std::optional<Press> press;
    int wheel = 0;  // steps, positive away from the user

    bool pressedIn(const HitBox& box) const { return press && box.contains(press->point()); }
    // Whether this input gives the key choiceKey: the key itself, or a press on its prompt.
    bool chooses(const std::string& choiceKey, const HitBox& prompt) const {
        return key == choiceKey || pressedIn(prompt);
    }
    // The cursor key a wheel turn stands for: up away from the user, down towards; "" for none.
    std::string wheelKey() const { return wheel > 0 ? kUpKey : wheel < 0 ? kDownKey : ""; }
    // How many times a key that this input stands for counts: once a step of the wheel.
    int repeats() const { return wheel < 0 ? -wheel : wheel > 0 ? wheel : 1; }
};
