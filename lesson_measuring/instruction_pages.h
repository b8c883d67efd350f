#pragma once
#include "display/display.h"
#include "lesson_measuring/lesson_arrow.h"

// The three pages that explain the task below the shaft, each left by the space bar with
// the arrow in the VerderBlock.
class InstructionPages {
public:
    InstructionPages(Display& display, LessonArrow& arrow) : display_(display), arrow_(arrow) {}

    // The screen frame, the dividers, the prompt strip and the VerderBlock.
    void drawFrame();

    // Shows the pages in order; the page-1 prompt on row 24 stays for pages 2 and 3.
    void run();

private:
    void waitForVerder();
    void showHint();

    Display& display_;
    LessonArrow& arrow_;
};
