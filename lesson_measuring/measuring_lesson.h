#pragma once
#include <functional>
#include <string>

#include "display/display.h"
#include "lesson_measuring/measuring_results.h"
#include "lesson_measuring/measuring_state.h"
#include "lesson_measuring/reference_file.h"

// Lesson 3: the measuring lesson. loadReferenceFile runs while the menu is still shown;
// run returns after the output menu. The results go to report as the output menu appears.
class MeasuringLesson {
public:
    // isTeacherCode tells whether typed capitals are the teacher's code.
    MeasuringLesson(Display& display, std::function<bool(const std::string& capitals)> isTeacherCode,
                    ReferenceSource reference = ReferenceFileAt(kReferenceFileName), MeasuringReport report = {});

    // Reads the ten reference sizes from the reference file (by default meetschr.ves in the
    // working directory). A file that cannot give them is reported and false
    // returned: the lesson cannot be given, and the main menu returns.
    bool loadReferenceFile();

    void run();

private:
    Display& display_;
    std::function<bool(const std::string& capitals)> isTeacherCode_;
    ReferenceSource reference_;
    MeasuringReport report_;
    MeasuringState state_;
};
