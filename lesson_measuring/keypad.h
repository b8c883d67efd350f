#pragma once
#include <string>

#include "display/display.h"
#include "lesson_measuring/lesson_arrow.h"
#include "lesson_measuring/shaft_figure.h"

// The calculator-like panel in the lower half: the pupil puts the arrow on a key and
// presses the space bar; the tall VERDER key ends the entry.
class Keypad {
public:
    Keypad(Display& display, LessonArrow& arrow, ShaftFigure& shaft)
        : display_(display), arrow_(arrow), shaft_(shaft) {}

    // Once per lesson, after the instruction pages: keys, display line and dividers.
    void drawPanel();

    // One measure: marks it on the shaft, prompts, and runs the arrow until VERDER. The
    // arrow stays where it left the VERDER key.
    void enterMeasure();

    // At most five characters, digits and at most one "."; may be empty or just ".".
    const std::string& entryText() const { return EntryText; }

private:
    void pressKey(int key);
    void clearEntry();
    void showEntry();

    Display& display_;
    LessonArrow& arrow_;
    ShaftFigure& shaft_;
    std::string EntryText;
    int CommaEntered = 0;
};

// The space bar ends an entry, and the feedback after it, only with the tip on this key: the
// tip stands on whole pixels, so these bounds are its columns 570-608 and rows 107-162.
inline constexpr HitBox kVerderKeyBox{569, 106, 609, 163};
