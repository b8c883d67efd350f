#include "lesson_reading/reading_results.h"

#include "lesson_reading/reading_page.h"

namespace {

constexpr std::size_t kMaxCodeLength = 10;

// Wrong drum settings weigh twice and wrong micrometer settings three times a ruler error.
float ReadingMark(const ReadingState& state) {
    const float mark =
        10 - (2 * state.DrumWrong + state.RulerWrong + 3 * state.SettingWrong) / 3.5f;
    return mark < 1 ? 1 : mark;
}

void WriteLine(Display& display, int row, int column, int colour, const char* text) {
    display.setTextColour(colour);
    display.moveCursor(row, column);
    display.printText(text, true);
}

void WriteTotal(Display& display, int row, const char* label, float good) {
    display.setTextColour(14);
    display.moveCursor(row, 12);
    display.printText(label);
    display.printNumber(good);
    display.printText(" goed.", true);
}

void DrawResultsPage(Display& display, const ReadingState& state) {
    display.enterTextMode();
    display.hideKeyLine();
    display.clearScreen();
    display.setTextWindow(1, 25);
    WriteLine(display, 1, 5, 3, "De schroefmaat.");
    WriteLine(display, 4, 2, 14, "DEEL 1  Leren aflezen op 1/2 mm. van de liniaal.");
    WriteTotal(display, 6, " Totaal : ", state.RulerGood);
    WriteLine(display, 9, 2, 14, "DEEL 2  Leren aflezen van de trommel op 1/100 ste. mm.");
    WriteTotal(display, 11, "Totaal : ", state.DrumGood);
    WriteLine(display, 14, 2, 14, "DEEL 3  Leren aflezen van de trommel en de liniaal.");
    WriteTotal(display, 16, "Totaal : ", state.SettingGood);
    display.setTextColour(14);
    display.moveCursor(20, 2);
    display.printText("Cijfer : ");
    display.printFormatted("##.#", ReadingMark(state));
    display.printText("", true);
    WriteLine(display, 23, 40, 13, "Type de code voor het menu.");
}

std::string InCapitals(std::string text) {
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return text;
}

}  // namespace

void ShowReadingResults(Display& display, const ReadingState& state,
                        const std::string& teacherCode) {
    DrawResultsPage(display, state);
    // Not echoed: the pupil must not see the teacher's code being typed.
    std::string codeText;
    for (;;) {
        const std::string key = display.pollKey();
        if (key == kReturnKey) {
            if (InCapitals(codeText) == teacherCode) {
                display.beep();
                return;
            }
            codeText.clear();
            DrawResultsPage(display, state);
            continue;
        }
        codeText += key;
        if (codeText.size() > kMaxCodeLength) {
            codeText.clear();
            DrawResultsPage(display, state);
        }
    }
}
