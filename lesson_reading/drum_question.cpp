#include "lesson_reading/drum_question.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/keys.h"
#include "display/numeric_value.h"
#include "lesson_reading/drum_figure.h"
#include "lesson_reading/drum_turning.h"
#include "lesson_reading/drum_window.h"
#include "lesson_reading/reading_page.h"

namespace {

// Hundredths held in single precision are mostly inexact, so they are compared within this.
constexpr float kTolerance = 0.001f;

// A repeat of an earlier measure comes back until the time of day moves on, so the loop
// waits a clock step before drawing again.
float DrawDrumMeasure(Display& display, const ReadingState& state, int index) {
    const auto asked = state.MeasureList.begin() + 1;
    const auto end = state.MeasureList.begin() + index;
    for (;;) {
        const auto whole = static_cast<float>(std::floor(display.timeRandom() * 50));
        const float measure = whole / 100;
        if (std::find(asked, end, measure) == end) return measure;
        display.waitSeconds(0.01);
    }
}

void PrintMillimetres(Display& display, int row, int column, const std::string& before,
                      double millimetres, const std::string& after) {
    display.printAt(row, column, before);
    display.printFormatted(" #.##", millimetres);
    display.printText(after);
}

void ShowQuestion(Display& display, const ReadingState& state, float measure) {
    display.printAt(12, 2, "Zet de trommel op de volgende maat :");
    PrintMillimetres(display, 15, 2, "", measure, " mm.");
    PrintLines(display, 2,
               {{18, "Gebruik daarvoor de pijltoetsen."},
                {20, "Staat de trommel goed, druk dan op return."}});
    display.printAt(2, 52, "De SCHROEFMAAT.");
    display.printAt(4, 52, "Maat : ");
    display.printNumber(state.ExerciseIndex);
}

void ShowWrong(Display& display, ReadingState& state, float measure) {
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
    const auto index = static_cast<int>(std::lround(state.ExerciseIndex));
    const float measure = DrawDrumMeasure(display, state, index);
    state.MeasureList[index] = measure;
    ShowQuestion(display, state, measure);
    RunDrumTurningLoop(display, state, kReturnKey, textCells(20, 1, 20, 70), false);
    ClearDrumTextArea(display);
    const float set = DrumReading(state) / 100;
    if (measure - kTolerance < set && set < measure + kTolerance) {
        ShowRight(display, state);
    } else {
        ShowWrong(display, state, measure);
    }
    display.waitForKey(kSpaceKey);
}
