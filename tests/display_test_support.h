#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "display/backend/headless/headless_backend.h"
#include "display/display.h"

// Steps for the program's successive empty key polls: each looks at the screen and queues
// the next keys. When none is left the program is stopped by OutOfSteps instead of hanging.
struct OutOfSteps {};
using PollSteps = std::deque<std::function<void()>>;

inline void runStepsAtEmptyPolls(HeadlessBackend& backend, PollSteps& steps) {
    backend.onEmptyPoll = [&steps] {
        if (steps.empty()) throw OutOfSteps{};
        const auto step = std::move(steps.front());
        steps.pop_front();
        step();
    };
}

// A display on the headless backend, for tests that draw.
struct TestDisplay {
    HeadlessBackend backend;
    Display display{backend};

    explicit TestDisplay(ScreenMode mode = ScreenMode::HiRes) {
        if (mode == ScreenMode::HiRes) display.enterHiResMode();
        if (mode == ScreenMode::MediumRes) display.enterMediumResMode();
    }
    int at(int x, int y) const { return display.screen().pixel(x, y); }
    std::vector<std::uint8_t> pixels() const { return display.screen().pixels(); }
    // The lit pixels of one row between x0 and x1 as a string of '#' and '.'.
    std::string row(int y, int x0, int x1) const {
        std::string s;
        for (int x = x0; x <= x1; ++x) s += at(x, y) ? '#' : '.';
        return s;
    }
};
