#include "lesson_measuring/measure_check.h"

#include "display/numeric_value.h"
#include "lesson_measuring/keypad.h"
#include "lesson_measuring/tolerance.h"

namespace {

void printLine(Display& display, int row, const std::string& text) {
    display.moveCursor(row, 2);
    display.printText(text, true);
}

}  // namespace

void CheckMeasure(Display& display, LessonArrow& arrow, MeasuringResults& results,
                  int measureIndex, const std::string& entryText) {
    display.fillBox({1, 116}, {399, 198}, 0);
    const double entered = numericValue(entryText);
    const float reference = results.ReferenceSizes[measureIndex - 1];

    if (JudgeMeasure(entered, reference) == Verdict::Right) {
        printLine(display, 16, "Dat is inderdaad het goede antwoord.");
        printLine(display, 18, "Voor het meten van de volgende maat, klik je");
        printLine(display, 20, "in verder.");
    } else {
        printLine(display, 16, "Je hebt een fout gemaakt bij het meten.");
        display.moveCursor(18, 2);
        display.printText("De maat moet : ");
        display.printNumber(reference);
        display.printText(" mm. zijn.", true);
        display.moveCursor(20, 2);
        display.printText("Jij had :");
        display.printNumber(entered);
        display.printText(" mm. gemeten.", true);
        display.moveCursor(24, 2);
        display.printText("volgende meer succes. Verder? Klik dan in verder.");
        results.ErrorCount += 1;
    }
    results.MeasuredSizes[measureIndex - 1] = static_cast<float>(entered);

    arrow.steer(kFineArrowSteps, [&arrow] { return ArrowOnVerderKey(arrow); });
}
