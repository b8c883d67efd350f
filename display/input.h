#pragma once
#include <optional>
#include <string>

// A pressed pixel of the picture, in the screen's own coordinates.
struct Press {
    int x = 0;
    int y = 0;

    // The text cell under it.
    int row() const { return y / 8 + 1; }
    int column() const { return x / 8 + 1; }
};

// A rectangle of the picture that answers presses, both corners included; by default none.
struct PressArea {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool contains(const Press& press) const {
        return left <= press.x && press.x <= right && top <= press.y && press.y <= bottom;
    }
};

// The text cells from (firstRow, firstColumn) to (lastRow, lastColumn).
constexpr PressArea textCells(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    return PressArea{(firstColumn - 1) * 8, (firstRow - 1) * 8, lastColumn * 8 - 1, lastRow * 8 - 1};
}

// What one poll found: a key text, a press, wheel steps, or nothing at all.
struct Input {
    std::string key;  // "" when no key came
    std::optional<Press> press;
    int wheel = 0;  // steps, positive away from the user

    bool pressedIn(const PressArea& area) const { return press && area.contains(*press); }
    // How many times a key that this input stands for counts: once a step of the wheel.
    int repeats() const { return wheel < 0 ? -wheel : wheel > 0 ? wheel : 1; }
};
