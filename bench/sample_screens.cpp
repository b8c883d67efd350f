/*
 * Runs the program on a headless backend and copies its screen at each of its first three empty
 * polls, queueing a key after the first two.
 */
#include "bench/sample_screens.h"

#include "app/program.h"
#include "display/backend/headless/headless_backend.h"

namespace {
struct Captured {};
}  // namespace

SampleScreens captureSampleScreens() {
    HeadlessBackend backend;
    Display display(backend);
    SampleScreens screens;
    int polls = 0;
    // Each empty poll is the program waiting on the next screen.
    backend.onEmptyPoll = [&] {
        switch (polls++) {
        case 0:
            screens.menu = display.screen();
            backend.queueKey("1");
            break;
        case 1:
            screens.lessonPage = display.screen();
            // Built in two parts, since the literal "\0P" would become an empty string.
            backend.queueKey(std::string(1, '\0') + "P");
            break;
        default: screens.arrowMoved = display.screen(); throw Captured{};
        }
    };
    try {
        RunProgram(display, Settings{});
    } catch (const Captured&) {
    }
    return screens;
}
