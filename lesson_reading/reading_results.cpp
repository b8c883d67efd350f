/*
 * Turns the tallies of the three exercises into a mark and shows them on a text page that stays
 * until an accepted code is typed. The tallies are only read here, so each redraw gives the same
 * totals and mark. Keys gather in a buffer until return hands them to isTeacherCode; a refusal or
 * an overlong entry empties the buffer and draws the page again.
 */
#include "lesson_reading/reading_results.h"

#include "display/colours.h"
#include "display/keys.h"
#include "display/letter_case.h"
#include "display/placed_text.h"
#include "files/secret_wipe.h"
#include "lesson_reading/reading_score.h"

namespace {

constexpr std::size_t kMaxCodeLength = 10;

void WriteTotal(Display& display, int row, const char* label, float good) {
    display.setTextColour(kYellow);
    display.printAt(row, 12, label);
    display.printNumber(good);
    display.printText(" goed.", true);
}

void DrawResultsPage(Display& display, const ReadingState& state, const std::string& teacherNote) {
    display.enterTextMode();
    display.hideKeyLine();
    display.clearScreen();
    display.setTextWindow(1, 25);
    printPlaced(display, {1, 5, "De schroefmaat.", kCyan}, true);
    printPlaced(display, {4, 2, "DEEL 1  Leren aflezen op 1/2 mm. van de liniaal.", kYellow}, true);
    WriteTotal(display, 6, " Totaal : ", state.RulerGood);
    printPlaced(display, {9, 2, "DEEL 2  Leren aflezen van de trommel op 1/100 ste. mm.", kYellow}, true);
    WriteTotal(display, 11, "Totaal : ", state.DrumGood);
    printPlaced(display, {14, 2, "DEEL 3  Leren aflezen van de trommel en de liniaal.", kYellow}, true);
    WriteTotal(display, 16, "Totaal : ", state.SettingGood);
    display.setTextColour(kYellow);
    display.printAt(20, 2, "Cijfer : ");
    display.printFormatted("##.#", ReadingMark(state));
    display.printText("", true);
    printPlaced(display, {23, 40, "Type de code voor het menu.", kLightMagenta}, true);
    if (!teacherNote.empty()) printPlaced(display, {22, 2, teacherNote.c_str(), kLightRed}, true);
}

}  // namespace

// Every 3.5 weighted error points cost one mark. With 2 ruler, 3 drum and 1 setting errors the sum
// is 2 + 6 + 3 = 11, and 10 - 11 / 3.5 gives about 6.86. From 31.5 points on, the lowest mark
// holds.
float ReadingMark(const ReadingState& state) {
    const float mark = kHighestReadingMark - (2 * state.DrumWrong + state.RulerWrong + 3 * state.SettingWrong) / 3.5f;
    return mark < kLowestReadingMark ? kLowestReadingMark : mark;
}

void ShowReadingResults(Display& display, const ReadingState& state,
                        const std::function<bool(const std::string& capitals)>& isTeacherCode,
                        const std::string& teacherNote) {
    DrawResultsPage(display, state, teacherNote);
    // Not echoed: the pupil must not see the teacher's code being typed. Its room is taken
    // once and never outgrown, and it is wiped after each try, so no copy stays behind.
    std::string codeText;
    codeText.reserve(kMaxCodeLength);
    // Declared after codeText, so it is destroyed first, while the string still exists.
    const WipeOnExit wipeTyped(codeText);
    for (;;) {
        const std::string key = display.pollKey();
        if (key == kReturnKey) {
            if (isTeacherCode(toCapitals(codeText))) {
                display.beep();
                return;
            }
        } else if (codeText.size() + key.size() <= kMaxCodeLength) {
            // The size test above keeps the text within its reserved room; a key that would exceed
            // it is dropped together with everything typed so far.
            codeText += key;
            continue;
        }
        // A wrong code, or one key too many: the typing starts again.
        WipeSecret(codeText);
        DrawResultsPage(display, state, teacherNote);
    }
}
