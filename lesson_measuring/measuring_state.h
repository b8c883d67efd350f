#pragma once
#include <string>

#include "display/image.h"
#include "display/point.h"
#include "lesson_measuring/measuring_results.h"

// What the pages of lesson 3 share. All empty at the start: a fresh lesson object is built
// for every run.
struct MeasuringState {
    MeasuringResults Results;

    // The arrow sprite, drawn and erased by XOR so it passes over any drawing, and its tip
    // (the sprite's top-left corner) where the last arrow loop left it.
    Image ArrowImage;
    Point ArrowTip;

    // The unmarked shaft, put back before every measure so that only one mark shows.
    Image ShaftImage;

    // The entry on the keypad: at most five characters, digits and at most one "."; may be
    // empty or just ".".
    std::string EntryText;
    int CommaEntered = 0;
};
