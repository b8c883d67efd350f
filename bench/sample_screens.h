#pragma once
#include "display/screen.h"

// Screens of the program as a pupil sees them, taken from a headless run.
struct SampleScreens {
    Screen menu;        // the main menu (text)
    Screen lessonPage;  // lesson 1's first page (640x200) with its arrow
    Screen arrowMoved;  // the same page after one step of the arrow
};

SampleScreens captureSampleScreens();
