#include "lesson_measuring/output_menu.h"

#include <algorithm>

#include "display/colours.h"
#include "display/letter_case.h"
#include "display/menu_choice.h"
#include "display/numeric_value.h"
#include "display/placed_text.h"
#include "files/secret_wipe.h"
#include "lesson_measuring/deviation_graph.h"
#include "lesson_measuring/results_table.h"

namespace {

// Enough keys for the code; an extended key adds two characters, so it can overshoot.
constexpr std::size_t kCodeLength = 5;

void DrawMenu(Display& display) {
    display.enterTextMode();
    display.hideKeyLine();
    display.setTextWindow(1, 24);
    display.clearScreen();
    display.setTextColour(kLightCyan, kBlack, kBlack);

    constexpr PlacedText kLines[] = {
        {4, 8, "M E N U  voor  U I T V O E R  van  M E E T G E G E V E N S.", kLightCyan},
        {7, 2, "Maak een keuze door op het gewenste cijfer te drukken.", kLightRed},
        {10, 5, "1. Bekijken van de meetgegevens.", kYellow},
        {12, 5, "2. Grafische weergave van de meetgegevens.", kYellow},
        {14, 5, "3. Beeindigen van het programma. (wachtwoord nodig).", kYellow},
        {19, 8, "Uw keuze ?", kCyan + kBlink},
    };
    printTexts(display, kLines, true);
}

int WaitForChoice(Display& display) {
    display.setTextColour(kLightCyan);
    std::string key;
    while (numericValue(key) < 1 || numericValue(key) > 3) {
        display.printClock(1, 70);
        key = menuKey(display.pollInput(), {10, 12, 14});
    }
    return static_cast<int>(numericValue(key));
}

void ReadCode(Display& display, std::string& typedCode, const std::string& teacherNote) {
    display.setTextColour(kLightMagenta);
    display.printAt(19, 2, "TYPE HET WACHTWOORD. DE LETTERS VERSCHIJNEN NIET OP HET SCHERM.", true);
    if (!teacherNote.empty()) printPlaced(display, {22, 2, teacherNote.c_str(), kLightRed}, true);
    // Nothing is echoed and nothing corrects: every key, RETURN and cursor keys too, counts.
    while (typedCode.size() < kCodeLength) typedCode += display.pollKey();
}

bool HasLetterIn(const std::string& text, char first, char last) {
    return std::any_of(text.begin(), text.end(), [first, last](char ch) { return ch >= first && ch <= last; });
}

// The code counts typed all in capitals or all in small letters, never mixed. Told without
// a copy of the text: it may be the code.
bool AllCapitalsOrAllSmall(const std::string& typed) {
    return !HasLetterIn(typed, 'a', 'z') || !HasLetterIn(typed, 'A', 'Z');
}

// Whether the typed text is the teacher's code; it is wiped once checked.
bool CheckedAndWiped(std::string& typed, const std::function<bool(const std::string& capitals)>& isTeacherCode) {
    const bool code = AllCapitalsOrAllSmall(typed) && isTeacherCode(toCapitals(typed));
    WipeSecret(typed);
    return code;
}

}  // namespace

void RunOutputMenu(Display& display, const MeasuringResults& results,
                   const std::function<bool(const std::string& capitals)>& isTeacherCode,
                   const std::string& teacherNote) {
    // Room for the longest typing (the fifth key extended), so it never grows and leaves a
    // copy behind.
    std::string typedCode;
    typedCode.reserve(kCodeLength + 1);
    const WipeOnExit wipeTyped(typedCode);
    do {
        DrawMenu(display);
        switch (WaitForChoice(display)) {
        case 1: ShowResultsTable(display, results); break;
        case 2: ShowDeviationGraph(display, results); break;
        default: ReadCode(display, typedCode, teacherNote); break;
        }
    } while (!CheckedAndWiped(typedCode, isTeacherCode));
}
