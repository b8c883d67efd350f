#include "lesson_names/names_quiz.h"

#include <array>
#include <string>

#include "display/colours.h"
#include "display/keys.h"
#include "display/placed_text.h"
#include "lesson_names/part_grid.h"
#include "lesson_names/part_names.h"

namespace {

constexpr int kTextColumn = 3;
constexpr int kPromptRow = 25;
constexpr int kTotalsColumn = 30;
constexpr int kWrongTotalRow = 8;
constexpr int kGoodTotalRow = 10;
constexpr int kLabelRow = 22;
constexpr int kLabelColumn = 10;
constexpr int kRepeatFrom = 2;  // this many wrong answers and the lesson is done again
// The prompt row left of the grid.
constexpr HitBox kPromptCells = textCells(kPromptRow, 1, kPromptRow, 50);

constexpr std::array<PlacedText, 5> kTrialTexts{{
    {13, kTextColumn, "Je mag nu even proberen hoe het werkt."},
    {15, kTextColumn, "Zet de pijl op een onderdeel en als je"},
    {17, kTextColumn, "dan op de RETURN-TOETS drukt, zie je de"},
    {19, kTextColumn, "naam op het scherm staan."},
    {kPromptRow, kTextColumn, "SPATIE = START OVERHORING."},
}};

// The part of the text area and prompt row left of the grid.
void ClearQuizText(Display& display) {
    display.fillBox({1, 91}, {399, 185}, kHiResBlack);
    display.fillBox({1, 187}, {399, 199}, kHiResBlack);
}

void ShowTrialLabel(Display& display, const NamesState& state) {
    display.printAt(kLabelRow, kLabelColumn, CursorCell(state.Cursor).trialLabel);
    // Any key only takes the label away.
    display.waitForAnyKey();
    display.printAt(kLabelRow, kLabelColumn, std::string(30, ' '));
}

// A press on a cell marks it; a second press on the cell so marked chooses it as RETURN (the
// trial) or the space bar (a question) would, and so does a press on the prompt row. A mark
// left from before, by keys or by the last question, is never chosen by one press.
void SelectCell(Display& display, NamesState& state) {
    state.Cursor.MarkedByPress = false;
    for (;;) {
        const Input input = display.pollInput();
        if (input.chooses(kSpaceKey, kPromptCells)) return;
        std::string key = input.key;
        if (input.press && PressGridCursor(display, state.Cursor, *input.press) == GridPress::Chosen) {
            key = state.QuestionNumber == 0 ? kReturnKey : kSpaceKey;
        }
        if (key == kSpaceKey) return;
        if (key == kReturnKey && state.QuestionNumber == 0) {
            ShowTrialLabel(display, state);
            state.Cursor.MarkedByPress = false;
        } else if (const char scan = scanOf(key)) {
            MoveGridCursor(display, state.Cursor, scan);
        }
    }
}

void Judge(Display& display, NamesState& state) {
    const int pointed = CursorCell(state.Cursor).pointedPart;
    if (pointed == state.QuestionNumber) {
        state.QuizGood += 1;
        display.printAt(13, kTextColumn, "Dat heb je goed gedaan.");
        display.printAt(15, kTextColumn, "Het is inderdaad de :");
        display.printAt(17, kTextColumn, PartName(state.QuestionNumber));
        display.printAt(kGoodTotalRow, kTotalsColumn, "totaal :");
        display.printNumber(state.QuizGood);
        display.printText("goed.");
    } else {
        state.QuizWrong += 1;
        display.printAt(13, kTextColumn, "Dat is helaas fout. Jij wijst :");
        display.printAt(15, kTextColumn, PartName(pointed) + " aan.");
        display.printAt(17, kTextColumn, "en het moest zijn :");
        display.printAt(19, kTextColumn, PartName(state.QuestionNumber));
        display.printAt(kWrongTotalRow, kTotalsColumn, "totaal :");
        display.printNumber(state.QuizWrong);
        display.printText("fout.");
    }
    display.printAt(kPromptRow, kTextColumn, "SPATIE = VOLGENDE ONDERDEEL.");
    display.waitForKey(kSpaceKey);
}

bool ShowResults(Display& display, const NamesState& state, const NamesReport& report) {
    display.clearScreen();
    display.printAt(1, 1, "In deze les heb je totaal :");
    display.printNumber(state.QuizWrong);
    display.printText(" fout(en) gemaakt.");
    const bool repeat = state.QuizWrong >= kRepeatFrom;
    if (repeat) {
        display.printAt(4, 10, "DAT ZIJN ER TE VEEL !! !!");
        display.printAt(8, 4, "Je moet de les nog eens over doen.");
        display.printAt(14, 4, "Spatie is start overnieuw.");
    } else {
        display.printAt(4, 10, "DAN ZIJN ER TOTAAL :");
        display.printNumber(state.QuizGood);
        display.printText(" GOED.");
        display.printAt(8, 4, "Als je op de spatiebalk drukt kom je terug in het menu.");
    }
    // Told before the space bar, so that a closed window loses nothing.
    if (report) report({state.QuizWrong, state.QuizGood});
    display.waitForKey(kSpaceKey);
    return repeat;
}

}  // namespace

bool RunNamesQuiz(Display& display, NamesState& state, const NamesReport& report) {
    BuildPartGrid(display);
    printTexts(display, kTrialTexts, false);

    state.QuestionNumber = 0;
    StartGridCursor(display, state.Cursor, 3, 1);
    SelectCell(display, state);

    for (state.QuestionNumber = 1; state.QuestionNumber <= kPartNameCount; ++state.QuestionNumber) {
        ClearQuizText(display);
        display.printAt(13, kTextColumn, "Wijs het volgende onderdeel aan !");
        display.printAt(15, kTextColumn, PartName(state.QuestionNumber));
        display.printAt(17, kTextColumn, "Gebruik de cursortoetsen.");
        display.printAt(kPromptRow, kTextColumn, "KLAAR ? Druk dan op de spatiebalk.");
        SelectCell(display, state);
        ClearQuizText(display);
        Judge(display, state);
    }
    return ShowResults(display, state, report);
}
