#include "lesson_names/names_quiz.h"

#include <array>
#include <string>

#include "lesson_names/part_grid.h"
#include "lesson_names/part_names.h"
#include "lesson_names/text_lines.h"

namespace {

constexpr int kTextColumn = 3;
constexpr int kPromptRow = 25;
constexpr int kTotalsColumn = 30;
constexpr int kWrongTotalRow = 8;
constexpr int kGoodTotalRow = 10;
constexpr int kLabelRow = 22;
constexpr int kLabelColumn = 10;
constexpr int kRepeatFrom = 2;  // this many wrong answers and the lesson is done again

const std::string kSpace = " ";
const std::string kReturn = "\r";

constexpr std::array<TextLine, 5> kTrialTexts{{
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
    for (const TextLine& line : kTrialTexts) printAt(display_, line);

    QuestionNumber = 0;
    GridCursor_.start(3, 1);
    selectCell();

    for (QuestionNumber = 1; QuestionNumber <= kPartNameCount; ++QuestionNumber) {
        clearQuizText();
        printAt(display_, 13, kTextColumn, "Wijs het volgende onderdeel aan !");
        printAt(display_, 15, kTextColumn, PartName(QuestionNumber));
        printAt(display_, 17, kTextColumn, "Gebruik de cursortoetsen.");
        printAt(display_, kPromptRow, kTextColumn, "KLAAR ? Druk dan op de spatiebalk.");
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

void NamesQuiz::selectCell() {
    for (;;) {
        const std::string key = display_.pollKey();
        if (key == kSpace) return;
        if (key == kReturn && QuestionNumber == 0) {
            showTrialLabel();
        } else if (key.size() >= 2) {
            GridCursor_.move(key[1]);
        }
    }
}

void NamesQuiz::showTrialLabel() {
    printAt(display_, kLabelRow, kLabelColumn, GridCursor_.cell().trialLabel);
    // Any key only takes the label away.
    while (display_.pollKey().empty()) {
    }
    printAt(display_, kLabelRow, kLabelColumn, std::string(30, ' '));
}

void NamesQuiz::judge() {
    const int pointed = GridCursor_.cell().PointedPart;
    if (pointed == QuestionNumber) {
        QuizGood += 1;
        printAt(display_, 13, kTextColumn, "Dat heb je goed gedaan.");
        printAt(display_, 15, kTextColumn, "Het is inderdaad de :");
        printAt(display_, 17, kTextColumn, PartName(QuestionNumber));
        printAt(display_, kGoodTotalRow, kTotalsColumn, "totaal :");
        display_.printNumber(QuizGood);
        display_.printText("goed.");
    } else {
        QuizWrong += 1;
        printAt(display_, 13, kTextColumn, "Dat is helaas fout. Jij wijst :");
        printAt(display_, 15, kTextColumn, PartName(pointed) + " aan.");
        printAt(display_, 17, kTextColumn, "en het moest zijn :");
        printAt(display_, 19, kTextColumn, PartName(QuestionNumber));
        printAt(display_, kWrongTotalRow, kTotalsColumn, "totaal :");
        display_.printNumber(QuizWrong);
        display_.printText("fout.");
    }
    printAt(display_, kPromptRow, kTextColumn, "SPATIE = VOLGENDE ONDERDEEL.");
    waitForSpace();
}

bool NamesQuiz::showResults() {
    display_.clearScreen();
    printAt(display_, 1, 1, "In deze les heb je totaal :");
    display_.printNumber(QuizWrong);
    display_.printText(" fout(en) gemaakt.");
    const bool repeat = QuizWrong >= kRepeatFrom;
    if (repeat) {
        printAt(display_, 4, 10, "DAT ZIJN ER TE VEEL !! !!");
        printAt(display_, 8, 4, "Je moet de les nog eens over doen.");
        printAt(display_, 14, 4, "Spatie is start overnieuw.");
    } else {
        printAt(display_, 4, 10, "DAN ZIJN ER TOTAAL :");
        display_.printNumber(QuizGood);
        display_.printText(" GOED.");
        printAt(display_, 8, 4, "Als je op de spatiebalk drukt kom je terug in het menu.");
    }
    waitForSpace();
    return repeat;
}

void NamesQuiz::waitForSpace() {
    while (display_.pollKey() != kSpace) {
    }
}
