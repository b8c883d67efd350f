#pragma once
#include <functional>
#include <string>
#include <vector>

#include "display/keys.h"
#include "display/screen_text.h"
#include "lesson_reading/deel3_screen.h"
#include "lesson_reading/drum_figure.h"
#include "lesson_reading/reading_state.h"
#include "lesson_reading/sleeve_scale.h"
#include "tests/display_test_support.h"

// Thrown when the routine under test waits for a key that the test never gives.

// Drives lesson-2 routines on the headless display. Each time the routine waits with no key
// queued, the next step runs: it may look at the screen and queue keys. A wait with no step
// left ends the test with OutOfSteps instead of hanging.
struct ReadingRig {
    TestDisplay t;
    ReadingState state;
    PollSteps steps;

    ReadingRig() { runStepsAtEmptyPolls(t.backend, steps); }

    void queue(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) t.backend.queueKey(key);
    }
    // Keys to give at the next wait.
    void atWait(std::vector<std::string> keys) {
        steps.push_back([this, keys] { queue(keys); });
    }
    void atWait(std::function<void()> step) { steps.push_back(std::move(step)); }

    std::string text(int row, int column, std::size_t length) const {
        return screenText(t.display.screen(), row, column, length);
    }
    int at(int x, int y) const { return t.at(x, y); }
};

// The masters that DEEL 3 assembles its pictures from, as the lesson leaves them: the drum
// strip from DEEL 2, the rest of the screen cleared, the sleeve scale and the frame.
inline void DrawDeel3Masters(Display& display) {
    DrawDrumFigure(display);
    display.fillBox({0, 0}, {580, 199}, 0);
    DrawSleeveScale(display);
    DrawReadingFrame(display);
}
