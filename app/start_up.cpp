#include "app/start_up.h"

#include "display/numeric_value.h"

namespace {

struct PlacedText {
    int row;
    int column;
    int colour;
    const char* text;
};

constexpr PlacedText kMenu[] = {
    {2, 10, 14, "Disk No:2    DE SCHROEFMAAT."},
    {4, 10, 14, "3 lessen over en met de schroefmaat door Lesmaker."},
    {10, 5, 14, "Maak Uw keuze !"},
    {13, 5, 11, "1. Benamingen van de schroefmaat."},
    {15, 5, 11, "2. Leren aflezen op 1/100 mm."},
    {17, 5, 11, "3. Meetles. 10 Maten meten van een werkstuk met de schroefmaat."},
    {19, 5, 11, "4. Stoppen en terug naar dos."},
    {23, 50, 26, "Druk 1, 2, 3 of 4."},
};

constexpr PlacedText kErrorPage[] = {
    {4, 10, 0, "Attentie. Uw computer is niet op CGA ingesteld."},
    {6, 12, 0, "De programma's hebben deze grafische kaart wel nodig."},
    {8, 14, 0, "Raadpleeg de handleiding."},
    {12, 12, 0, "Druk spatie."},
};

}  // namespace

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
    for (const PlacedText& line : kErrorPage) {
        display.moveCursor(line.row, line.column);
        display.printText(line.text, true);
    }
    while (display.pollKey() != " ") {
    }
}

int MainMenu(Display& display) {
    display.enterTextMode();
    display.setTextColour(14, 0);
    display.hideKeyLine();
    display.setTextWindow(1, 25);
    display.clearScreen();
    for (const PlacedText& line : kMenu) {
        display.setTextColour(line.colour);
        display.moveCursor(line.row, line.column);
        display.printText(line.text, true);
    }
    display.setTextColour(14);
    for (;;) {
        const double choice = numericValue(display.pollKey());
        if (choice >= 1 && choice <= 4) return static_cast<int>(choice);
    }
}
