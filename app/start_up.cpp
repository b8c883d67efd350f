/*
 * Provides the opening screens: a test of the graphics mode, the page for when that test fails,
 * and the main menu. The texts stand in tables with their row and column, and the menu takes its
 * valid answers from the same table it prints.
 */
#include "app/start_up.h"

#include <iterator>
#include <string>
#include <vector>

#include "display/colours.h"
#include "display/keys.h"
#include "display/menu_choice.h"
#include "display/numeric_value.h"
#include "display/placed_text.h"

namespace {

constexpr PlacedText kMenuHeading[] = {
    {2, 10, "Disk No:2    DE SCHROEFMAAT.", kYellow},
    {4, 10, "3 lessen over en met de schroefmaat door Lesmaker.", kYellow},
    {10, 5, "Maak Uw keuze !", kYellow},
};

// In the order of their digits: a press on a choice's row is that choice.
constexpr PlacedText kMenuChoices[] = {
    {13, 5, "1. Benamingen van de schroefmaat.", kLightCyan},
    {15, 5, "2. Leren aflezen op 1/100 mm.", kLightCyan},
    {17, 5, "3. Meetles. 10 Maten meten van een werkstuk met de schroefmaat.", kLightCyan},
    {19, 5, "4. Stoppen en terug naar dos.", kLightCyan},
};

// Kept out of kMenuChoices, because each entry there counts as a choice: a fifth one would make 5
// a valid answer.
constexpr PlacedText kMenuPrompt = {23, 50, "Druk 1, 2, 3 of 4.", kLightGreen + kBlink};

// The last text is the prompt, which only the page has.
constexpr PlacedText kErrorPage[] = {
    {4, 10, "Attentie. Uw computer is niet op CGA ingesteld."},
    {6, 12, "De programma's hebben deze grafische kaart wel nodig."},
    {8, 14, "Raadpleeg de handleiding."},
    {12, 12, "Druk spatie."},
};

}  // namespace

std::string GraphicsErrorSentences() {
    std::string sentences;
    // Stops one entry early to leave out the prompt, so the four texts give three sentences. The
    // prompt must therefore stay last.
    for (auto line = std::begin(kErrorPage); line + 1 != std::end(kErrorPage); ++line)
        sentences += std::string(line->text) + "\n";
    return sentences;
}

// A DisplayError from any of the three calls gives false; other exceptions pass through. After
// success the display stays in the graphics mode.
bool GraphicsCheck(Display& display) {
    try {
        display.enterMediumResMode();
        display.hideKeyLine();
        display.setPixel(Point{10, 10});
        return true;
    } catch (const DisplayError&) {
        return false;
    }
}

void ShowGraphicsErrorPage(Display& display) {
    printTexts(display, kErrorPage, true);
    display.waitForKey(kSpaceKey);
}

int MainMenu(Display& display) {
    display.enterTextMode();
    display.setTextColour(kYellow, kBlack);
    display.hideKeyLine();
    display.setTextWindow(1, 25);
    display.clearScreen();
    printTexts(display, kMenuHeading, true);
    printTexts(display, kMenuChoices, true);
    printPlaced(display, kMenuPrompt, true);
    display.setTextColour(kYellow);
    // The rows are 13, 15, 17 and 19, in the order of the digits, so a press on row 17 stands for
    // choice 3.
    std::vector<int> choiceRows;
    for (const PlacedText& choice : kMenuChoices) choiceRows.push_back(choice.row);
    for (;;) {
        const double choice = numericValue(menuKey(display.pollInput(), choiceRows));
        // The upper bound follows the table's size. Anything outside 1 to 4 is dropped and input
        // is asked for again.
        if (choice >= 1 && choice <= static_cast<double>(choiceRows.size())) return static_cast<int>(choice);
    }
}
