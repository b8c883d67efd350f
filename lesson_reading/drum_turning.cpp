#include "lesson_reading/drum_turning.h"

#include <cstdlib>

#include "display/keys.h"
#include "lesson_reading/drum_window.h"
#include "lesson_reading/reading_page.h"

void TurnDrum(Display& display, ReadingState& state, int fromTop, int toTop) {
    const int step = toTop >= fromTop ? 2 : -2;
    const int views = std::abs(toTop - fromTop) / 2 + 1;
    for (int i = 0; i < views; ++i) {
        state.DrumTop = static_cast<float>(fromTop + i * step);
        ShowDrumSetting(display, state);
        Pause50(display);
    }
}

void RunDrumTurningLoop(Display& display, ReadingState& state, const std::string& endKey,
                        bool showReading) {
    for (;;) {
        const std::string key = display.pollKey();
        if (key == endKey) return;
        const char scan = scanOf(key);
        if (!scan) continue;
        if (scan == kScanUp) {
            state.DrumTop += 2;
        } else if (scan == kScanDown) {
            state.DrumTop -= 2;
        }
        if (state.DrumTop > 150) {
            state.DrumTop = 52;
        } else if (state.DrumTop < 52) {
            state.DrumTop = 150;
        }
        ShowDrumSetting(display, state);
        if (showReading) display.printAt(22, 60, DrumReadingText(DrumReading(state)));
    }
}
