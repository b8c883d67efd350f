#include "lesson_names/names_quiz.h"

#include <array>
#include <string>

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
constexpr PressArea kPromptCells = textCells(kPromptRow, 1, kPromptRow, 50);

constexpr std::array<PlacedText, 5> kTrialTexts{{
    {13, kTextColumn, "Je mag nu even proberen hoe het werkt."},
    {15, kTextColumn, "Zet de pijl op een onderdeel en als je"},
    {17, kTextColumn, "dan op de RETURN-TOETS drukt, zie je de"},
    {19, kTextColumn, "naam op het scherm staan."},
    {kPromptRow, kTextColumn, "SPATIE = START OVERHORING."},
}};

}  // namespace

void NamesQuiz::resetCounters() {
    QuizWrong = 0;
    QuizGood = 0;
    QuestionNumber = 0;
}

bool NamesQuiz::run() {
    BuildPartGrid(display_);
    printTexts(display_, kTrialTexts, false);

    QuestionNumber = 0;
    GridCursor_.start(3, 1);
    selectCell();

    for (QuestionNumber = 1; QuestionNumber <= kPartNameCount; ++QuestionNumber) {
        clearQuizText();
        display_.printAt(13, kTextColumn, "Wijs het volgende onderdeel aan !");
        display_.printAt(15, kTextColumn, PartName(QuestionNumber));
        display_.printAt(17, kTextColumn, "Gebruik de cursortoetsen.");
        display_.printAt(kPromptRow, kTextColumn, "KLAAR ? Druk dan op de spatiebalk.");
        selectCell();
        clearQuizText();
        judge();
    }
    return showResults();
}

// The part of the text area and prompt row left of the grid.
void NamesQuiz::clearQuizText() {
    display_.fillBox({1, 91}, {399, 185}, 0);
    display_.fillBox({1, 187}, {399, 199}, 0);
}

// A press on a cell marks it; a second press on the marked cell chooses it as RETURN (the
// trial) or the space bar (a question) would, and so does a press on the prompt row.
void NamesQuiz::selectCell() {
    for (;;) {
        const Input input = display_.pollInput();
        std::string key = input.key;
        if (input.pressedIn(kPromptCells)) {
            key = kSpaceKey;
        } else if (input.press && GridCursor_.press(*input.press) == GridCursor::Pressed::MarkedCell) {
            key = QuestionNumber == 0 ? kReturnKey : kSpaceKey;
        }
        if (key == kSpaceKey) return;
        if (key == kReturnKey && QuestionNumber == 0) {
            showTrialLabel();
        } else if (const char scan = scanOf(key)) {
            GridCursor_.move(scan);
        }
    }
}

void NamesQuiz::showTrialLabel() {
    display_.printAt(kLabelRow, kLabelColumn, GridCursor_.cell().trialLabel);
    // Any key only takes the label away.
    display_.waitForAnyKey();
    display_.printAt(kLabelRow, kLabelColumn, std::string(30, ' '));
}

void NamesQuiz::judge() {
    const int pointed = GridCursor_.cell().PointedPart;
    if (pointed == QuestionNumber) {
        QuizGood += 1;
        display_.printAt(13, kTextColumn, "Dat heb je goed gedaan.");
        display_.printAt(15, kTextColumn, "Het is inderdaad de :");
        display_.printAt(17, kTextColumn, PartName(QuestionNumber));
        display_.printAt(kGoodTotalRow, kTotalsColumn, "totaal :");
        display_.printNumber(QuizGood);
        display_.printText("goed.");
    } else {
        QuizWrong += 1;
        display_.printAt(13, kTextColumn, "Dat is helaas fout. Jij wijst :");
        display_.printAt(15, kTextColumn, PartName(pointed) + " aan.");
        display_.printAt(17, kTextColumn, "en het moest zijn :");
        display_.printAt(19, kTextColumn, PartName(QuestionNumber));
        display_.printAt(kWrongTotalRow, kTotalsColumn, "totaal :");
        display_.printNumber(QuizWrong);
        display_.printText("fout.");
    }
    display_.printAt(kPromptRow, kTextColumn, "SPATIE = VOLGENDE ONDERDEEL.");
    display_.waitForKey(kSpaceKey);
}

bool NamesQuiz::showResults() {
    display_.clearScreen();
    display_.printAt(1, 1, "In deze les heb je totaal :");
    display_.printNumber(QuizWrong);
    display_.printText(" fout(en) gemaakt.");
    const bool repeat = QuizWrong >= kRepeatFrom;
    if (repeat) {
        display_.printAt(4, 10, "DAT ZIJN ER TE VEEL !! !!");
        display_.printAt(8, 4, "Je moet de les nog eens over doen.");
        display_.printAt(14, 4, "Spatie is start overnieuw.");
    } else {
        display_.printAt(4, 10, "DAN ZIJN ER TOTAAL :");
        display_.printNumber(QuizGood);
        display_.printText(" GOED.");
        display_.printAt(8, 4, "Als je op de spatiebalk drukt kom je terug in het menu.");
    }
    display_.waitForKey(kSpaceKey);
    return repeat;
}
