#include "lesson_measuring/output_menu.h"

#include "display/colours.h"
#include "display/letter_case.h"
#include "display/menu_choice.h"
#include "display/numeric_value.h"
#include "display/placed_text.h"
#include "lesson_measuring/deviation_graph.h"
#include "lesson_measuring/results_table.h"

namespace {

// Enough keys for the code; an extended key adds two characters, so it can overshoot.
constexpr std::size_t kCodeLength = 5;

}  // namespace

OutputMenu::OutputMenu(Display& display, const MeasuringResults& results,
                       const std::string& teacherCode)
    : display_(display),
      results_(results),
      capitalCode_(inCapitals(teacherCode)),
      smallCode_(inSmallLetters(teacherCode)) {}

void OutputMenu::run() {
    do {
        drawMenu();
        switch (waitForChoice()) {
        case 1:
            ShowResultsTable(display_, results_);
            break;
        case 2:
            ShowDeviationGraph(display_, results_);
            break;
        default:
            readCode();
            break;
        }
    } while (!codeMatches());
}

void OutputMenu::drawMenu() {
    display_.enterTextMode();
    display_.hideKeyLine();
    display_.setTextWindow(1, 24);
    display_.clearScreen();
    display_.setTextColour(kLightCyan, kBlack, kBlack);

    constexpr PlacedText kLines[] = {
        {4, 8, "M E N U  voor  U I T V O E R  van  M E E T G E G E V E N S.", kLightCyan},
        {7, 2, "Maak een keuze door op het gewenste cijfer te drukken.", kLightRed},
        {10, 5, "1. Bekijken van de meetgegevens.", kYellow},
        {12, 5, "2. Grafische weergave van de meetgegevens.", kYellow},
        {14, 5, "3. Beeindigen van het programma. (wachtwoord nodig).", kYellow},
        {19, 8, "Uw keuze ?", kCyan + kBlink},
    };
    printTexts(display_, kLines, true);
}

int OutputMenu::waitForChoice() {
    display_.setTextColour(kLightCyan);
    std::string key;
    while (numericValue(key) < 1 || numericValue(key) > 3) {
        display_.printAt(1, 70, display_.timeText(), true);
        key = menuKey(display_.pollInput(), {10, 12, 14});
    }
    return static_cast<int>(numericValue(key));
}

void OutputMenu::readCode() {
    display_.setTextColour(kLightMagenta);
    display_.printAt(19, 2, "TYPE HET WACHTWOORD. DE LETTERS VERSCHIJNEN NIET OP HET SCHERM.", true);
    // Nothing is echoed and nothing corrects: every key, RETURN and cursor keys too, counts.
    TypedCode.clear();
    while (TypedCode.size() < kCodeLength) TypedCode += display_.pollKey();
}

bool OutputMenu::codeMatches() const { return TypedCode == capitalCode_ || TypedCode == smallCode_; }
