#pragma once
#include <string>

#include "display/display.h"
#include "lesson_measuring/instruction_pages.h"
#include "lesson_measuring/keypad.h"
#include "lesson_measuring/lesson_arrow.h"
#include "lesson_measuring/measuring_results.h"
#include "lesson_measuring/output_menu.h"
#include "lesson_measuring/reference_file.h"
#include "lesson_measuring/shaft_figure.h"

// Lesson 3: the measuring lesson. loadReferenceFile runs while the menu is still shown;
// run returns after the output menu. The results go to report as the output menu appears.
class MeasuringLesson {
public:
    MeasuringLesson(Display& display, std::string teacherCode, std::string referenceFile = kReferenceFileName,
                    MeasuringReport report = {});

    // Reads the ten reference sizes from the reference file (a path relative to the working
    // directory; by default meetschr.ves). A file that cannot give them is reported and false
    // returned: the lesson cannot be given, and the main menu returns.
    bool loadReferenceFile();

    void run();

private:
    Display& display_;
    std::string teacherCode_;
    std::string referenceFile_;
    MeasuringReport report_;
    MeasuringResults results_;
    LessonArrow arrow_;
    ShaftFigure shaft_;
    InstructionPages pages_;
    Keypad keypad_;
    OutputMenu outputMenu_;
};
