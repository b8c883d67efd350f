/*
 * Asks for one drum setting and judges it. A fresh measure in hundredths is drawn and recorded,
 * the question is shown, and the turning loop then changes state.DrumTop until the pupil confirms.
 * The final DrumTop is converted to millimetres and compared with the measure, and one of two
 * verdicts raises its tally in the state and prints it.
 */
#include "lesson_reading/drum_question.h"

#include <cmath>
#include <string>

#include "display/keys.h"
#include "display/numeric_value.h"
#include "display/placed_text.h"
#include "lesson_reading/drum_figure.h"
#include "lesson_reading/drum_turning.h"
#include "lesson_reading/drum_window.h"
#include "lesson_reading/new_measure.h"
#include "lesson_reading/reading_page.h"

namespace {

// Hundredths held in single precision are mostly inexact, so they are compared within this.
constexpr float kTolerance = 0.001f;

// Hundredths from 0 to 0.49 mm.
float DrawDrumMeasure(Display& display) {
    // A draw of 0.71 gives 35.5, cut down to 35, so the measure is 0.35 mm.
    const auto whole = static_cast<float>(std::floor(display.timeRandom() * 50));
    return whole / 100;
}

void PrintMillimetres(Display& display, int row, int column, const std::string& before, double millimetres,
                      const std::string& after) {
    display.printAt(row, column, before);
    display.printFormatted(" #.##", millimetres);
    display.printText(after);
}

void ShowQuestion(Display& display, const ReadingState& state, float measure) {
    display.printAt(12, 2, "Zet de trommel op de volgende maat :");
    PrintMillimetres(display, 15, 2, "", measure, " mm.");
    printTexts(display,
               {{18, 2, "Gebruik daarvoor de pijltoetsen."}, {20, 2, "Staat de trommel goed, druk dan op return."}},
               false);
    display.printAt(2, 52, "De SCHROEFMAAT.");
    display.printAt(4, 52, "Maat : ");
    display.printNumber(state.ExerciseIndex);
}

void ShowWrong(Display& display, ReadingState& state, float measure) {
    // The setting goes through its two-digit text, so DrumTop 80 becomes 35, then ".35", then 0.35
    // for the message.
    const double set = numericValue(DrumReadingText(DrumReading(state)));
    PrintMillimetres(display, 12, 2, "Dat is niet goed. Jij zette de trommel op : ", set, " mm.");
    PrintMillimetres(display, 15, 2, "En hij moest op : ", measure, " mm. gezet worden.");
    display.printAt(22, 2, "Spatiebalk = volgende maat.");
    state.DrumWrong += 1;
    PrintScoreLine(display, 7, 55, state.DrumWrong, " Fout !");
}

void ShowRight(Display& display, ReadingState& state) {
    display.printAt(14, 2, "Dat is goed.");
    display.printAt(18, 2, "Spatiebalk = volgende maat.");
    state.DrumGood += 1;
    PrintScoreLine(display, 9, 55, state.DrumGood, " Goed !");
}

}  // namespace

void RunDrumQuestion(Display& display, ReadingState& state) {
    // The search for repeats starts at slot 1 because these questions count from 1; slot 0 still
    // holds a ruler measure.
    const float measure = AskNewMeasure(display, state, 1, [&display] { return DrawDrumMeasure(display); });
    ShowQuestion(display, state, measure);
    // The last argument keeps the current reading off the screen, so the pupil has to read the
    // drum.
    RunDrumTurningLoop(display, state, kReturnKey, textCells(20, 1, 20, 70), false);
    ClearDrumTextArea(display);
    const float set = DrumReading(state) / 100;
    // Neighbouring settings lie 0.01 apart, ten times the tolerance, so a drum one step off still
    // counts as wrong.
    if (measure - kTolerance < set && set < measure + kTolerance) {
        ShowRight(display, state);
    } else {
        ShowWrong(display, state, measure);
    }
    display.waitForKey(kSpaceKey);
}
