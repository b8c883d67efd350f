#pragma once
#include <string>

#include "display/display.h"
#include "lesson_measuring/measuring_results.h"

// OutputMenu: the table and the graph as often as wanted, with the time of day running;
// only the teacher's code, typed unseen, leaves it.
class OutputMenu {
public:
    OutputMenu(Display& display, const MeasuringResults& results, const std::string& teacherCode);

    // Returns once TypedCode is the teacher's code, all capitals or all small letters.
    void run();

private:
    void drawMenu();
    int waitForChoice();
    void readCode();
    bool codeMatches() const;

    Display& display_;
    const MeasuringResults& results_;
    std::string capitalCode_;
    std::string smallCode_;
    std::string TypedCode;
};
