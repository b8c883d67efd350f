#pragma once
#include <cstddef>

// One thing done with the mouse or a finger: a press on the picture, or turns of the wheel.
struct PointerEvent {
    enum class Kind { Press, Wheel };
    Kind kind = Kind::Press;
    // Press: the picture pixel under the pointer, in the size of the last frame presented
    // (640x200 or 320x200). Presses beside the picture are never reported.
    int x = 0;
    int y = 0;
    // Wheel: whole steps, positive away from the user.
    int steps = 0;
};

// How many pointer events a backend keeps for the program; later ones are dropped until it
// has read some.
inline constexpr std::size_t kPointerEventsKept = 4;
