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

namespace {

// The drum drawing, and the reading line across it.
constexpr HitBox kDrumArea = wholePixels(150, 10, 265, 70);
constexpr int kReadingLineY = 40;

// The key a pointer input stands for: the wheel turns the drum as the up key (away from the
// user) or the down key; a press on the drum turns it toward the pressed line.
std::string DrumKeyOf(const Input& input) {
    if (input.wheel != 0) return input.wheelKey();
    if (!input.pressedIn(kDrumArea)) return input.key;
    return DrumPressKey(input.press->y, kReadingLineY);
}

}  // namespace

void RunDrumTurningLoop(Display& display, ReadingState& state, const std::string& endKey, const HitBox& endPrompt,
                        bool showReading) {
    for (;;) {
        const Input input = display.pollInput();
        if (input.chooses(endKey, endPrompt)) return;
        const char scan = scanOf(DrumKeyOf(input));
        if (!scan) continue;
        for (int turn = 0; turn < input.repeats(); ++turn) {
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
        }
        if (showReading) display.printAt(22, 60, DrumReadingText(DrumReading(state)));
    }
}
