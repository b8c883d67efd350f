/*
 * Turns the typed entry into a recorded result and tells the pupil how it went. It runs after
 * EnterMeasure, whose entry text and arrow position it takes over from the state; the verdict from
 * RecordMeasure picks the feedback, and the VERDER key ends it.
 */
#include "lesson_measuring/measure_check.h"

#include "display/colours.h"
#include "display/numeric_value.h"
#include "lesson_measuring/keypad.h"
#include "lesson_measuring/lesson_arrow.h"

namespace {

constexpr int kColumn = 2;

const ArrowField kVerderKeyField{kFineArrowSteps, SteeringKeys::LastCharacter, {kVerderKeyBox}};

}  // namespace

// measureIndex counts from 1, while the result arrays count from 0.
void CheckMeasure(Display& display, MeasuringState& state, int measureIndex) {
    MeasuringResults& results = state.Results;
    const std::string& entryText = state.EntryText;
    // Stops short of the dividers at y 115 and x 400, so the keypad and the display line stay up.
    display.fillBox({1, 116}, {399, 198}, kHiResBlack);
    const double entered = numericValue(entryText);
    const float reference = results.ReferenceSizes[measureIndex - 1];

    results.EntryTexts[measureIndex - 1] = entryText;
    if (RecordMeasure(results, measureIndex, entered) == Verdict::Right) {
        display.printAt(16, kColumn, "Dat is inderdaad het goede antwoord.", true);
        display.printAt(18, kColumn, "Voor het meten van de volgende maat, klik je", true);
        display.printAt(20, kColumn, "in verder.", true);
    } else {
        display.printAt(16, kColumn, "Je hebt een fout gemaakt bij het meten.", true);
        display.printAt(18, kColumn, "De maat moet : ");
        display.printNumber(reference);
        display.printText(" mm. zijn.", true);
        display.printAt(20, kColumn, "Jij had :");
        display.printNumber(entered);
        display.printText(" mm. gemeten.", true);
        // Row 24 does not end its line, which would scroll the screen.
        display.printAt(24, kColumn, "volgende meer succes. Verder? Klik dan in verder.");
    }

    // The tip is not reset: it still stands on the VERDER key, so one more press goes on.
    SteerLessonArrow(display, state, kVerderKeyField, [](int box) { return box == 0; });
}
