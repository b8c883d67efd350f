#include "lesson_reading/ruler_question.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/colours.h"
#include "display/keys.h"
#include "display/placed_text.h"
#include "lesson_reading/new_measure.h"
#include "lesson_reading/reading_page.h"
#include "lesson_reading/ruler_arrow.h"
#include "lesson_reading/ruler_figure.h"

namespace {

// A press on the ruler or its arrow strip puts the arrow on the nearest mark; a press on
// the question's prompt answers as the space bar.
constexpr HitBox kRulerArea = wholePixels(40, 16, 580, 60);
constexpr HitBox kAnswerPrompt = textCells(18, 1, 20, 54);
// After a wrong answer: the sentence naming return, down to its "moest staan." on row 22,
// and the "Spatie=volgende maat." behind it.
constexpr HitBox kShowPlacePrompt = textCells(18, 1, 21, 54);
constexpr HitBox kShowPlacePromptEnd = textCells(22, 1, 22, 14);
constexpr HitBox kNextPrompt = textCells(22, 15, 22, 35);

// The arrow position whose tip is nearest to x (marks 10 pixels apart, tip 27 right of it).
float NearestArrowX(int x) {
    const float arrowX = 33 + 10 * std::round(static_cast<float>(x - 60) / 10);
    return std::clamp(arrowX, kArrowAtZero, kArrowAtTwentyFive);
}

// A multiple of 0.5 from 0 to 24.5 mm.
float DrawRulerMeasure(Display& display) {
    const auto whole = static_cast<float>(std::floor(display.timeRandom() * 50));
    return whole * 5 / 10;
}

void PrintMeasureThen(Display& display, int row, int column, const std::string& before, float measure,
                      const std::string& after) {
    display.printAt(row, column, before);
    display.printNumber(measure);
    display.printText(after);
}

void ShowQuestion(Display& display, const ReadingState& state, float measure) {
    display.printAt(12, 2, "Zet de pijl op de volgende maat :");
    PrintMeasureThen(display, 15, 8, "", measure, "mm.");
    printTexts(display, {{18, 2, "Als de pijl op de goede plaats staat,"}, {20, 2, "druk dan op de spatiebalk."}},
               false);
    PrintMeasureThen(display, 12, 57, "Maat No. ", state.ExerciseIndex + 1, "");
    PrintScoreLine(display, 15, 57, state.RulerGood, " Goed !");
    PrintScoreLine(display, 18, 57, state.RulerWrong, " Fout !");
}

// Left and right move the arrow half a millimetre, not past 0 or 25 mm; every extended key
// and every press on the ruler places the arrow again.
void MoveArrowUntilSpace(Display& display, ReadingState& state) {
    for (;;) {
        const Input input = display.pollInput();
        if (input.chooses(kSpaceKey, kAnswerPrompt)) return;
        if (input.pressedIn(kRulerArea)) {
            state.ArrowX = NearestArrowX(input.press->x);
            PlaceRulerArrow(display, state, state.ArrowX);
            continue;
        }
        const char scan = scanOf(input.key);
        if (!scan) continue;
        if (scan == kScanRight && state.ArrowX < kArrowAtTwentyFive) {
            state.ArrowX += 10;
        } else if (scan == kScanLeft && state.ArrowX > kArrowAtZero) {
            state.ArrowX -= 10;
        }
        PlaceRulerArrow(display, state, state.ArrowX);
    }
}

void ShowRight(Display& display, ReadingState& state, float measure) {
    state.RulerGood += 1;
    PrintScoreLine(display, 15, 57, state.RulerGood, " Goed !");
    display.printAt(12, 2, "Dat is goed.");
    PrintMeasureThen(display, 14, 2, "De pijl staat inderdaad op : ", measure, " mm.");
    display.printAt(24, 2, "Volgende maat ? Druk dan op de spatiebalk.");
    display.waitForKey(kSpaceKey);
}

void ShowRightPlace(Display& display, ReadingState& state, float measure) {
    display.fillBox({30, 44}, {600, 55}, kHiResBlack);
    state.ArrowX = 20 * measure + 33;
    PlaceRulerArrow(display, state, state.ArrowX);
    ClearRulerTextArea(display);
    PrintMeasureThen(display, 12, 2, "Nu staat de pijl op : ", measure, " mm.");
    display.printAt(15, 2, "Kijk wat je fout gedaan hebt.");
    display.printAt(24, 2, "Volgende maat ? Druk dan op de spatiebalk.");
    display.waitForKey(kSpaceKey);
}

void ShowWrong(Display& display, ReadingState& state, float measure) {
    state.RulerWrong += 1;
    PrintScoreLine(display, 18, 57, state.RulerWrong, " Fout !");
    display.printAt(12, 2, "Dat is helaas fout.");
    PrintMeasureThen(display, 14, 2, "Je moest de pijl op : ", measure, " mm. zetten.");
    PrintMeasureThen(display, 16, 2, "Maar jij zette de pijl op : ", RulerArrowMeasure(state.ArrowX), " mm.");
    printTexts(display,
               {{18, 2, "Kijk wat je fout gedaan hebt. Als je op"},
                {20, 2, "return drukt, laat ik zien waar de pijl wel"},
                {22, 2, "moest staan. Spatie=volgende maat."}},
               false);
    for (;;) {
        const Input input = display.pollInput();
        if (input.chooses(kSpaceKey, kNextPrompt)) return;
        if (input.chooses(kReturnKey, kShowPlacePrompt) || input.pressedIn(kShowPlacePromptEnd)) {
            ShowRightPlace(display, state, measure);
            return;
        }
    }
}

}  // namespace

void RunRulerQuestion(Display& display, ReadingState& state) {
    const float measure = AskNewMeasure(display, state, 0, [&display] { return DrawRulerMeasure(display); });
    ShowQuestion(display, state, measure);
    MoveArrowUntilSpace(display, state);
    display.fillBox({1, 81}, {439, 174}, kHiResBlack);
    if (RulerArrowMeasure(state.ArrowX) == measure) {
        ShowRight(display, state, measure);
    } else {
        ShowWrong(display, state, measure);
    }
}
