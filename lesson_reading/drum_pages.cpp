/*
 * Teaches reading the drum in seven pages, each a function that prints its texts and then waits
 * for the pupil. Page 1 builds the screen that the other six rely on. Drum settings are rows of
 * the scale strip drawn by DrawDrumFigure, and they form a chain: page 1 shows 0, pages 2, 3 and 5
 * turn to 0.35, 0.47 and 0.03, and page 7 starts from 0.03. The answers are fixed texts, so a
 * changed setting needs its text changed as well.
 */
#include "lesson_reading/drum_pages.h"

#include <cmath>
#include <string>

#include "display/keys.h"
#include "display/placed_text.h"
#include "lesson_reading/drum_figure.h"
#include "lesson_reading/drum_turning.h"
#include "lesson_reading/drum_window.h"
#include "lesson_reading/reading_page.h"

namespace {

// One sweep of the arrow under the reading line: 76 places 0.2 pixel apart, rounded to whole
// pixels, about one frame each so that the sway is seen.
void SweepArrow(Display& display, const ReadingState& state, double fromX, double toX) {
    constexpr int kPlaces = 76;
    // From 140 to 125 this is -15 / 75 = -0.2, the sign giving the direction. Dividing by 75 and
    // not 76 makes the last place land on toX.
    const double step = (toX - fromX) / (kPlaces - 1);
    for (int i = 0; i < kPlaces; ++i) {
        const double x = std::round(fromX + step * i);
        // The former place is not wiped. The arrow moves at most one pixel at a time, so it leaves
        // no trail as long as the image has a blank column at either side.
        display.putImage({x, 41}, state.RulerArrow, PutAction::Copy);
        display.waitSeconds(1.0 / 60);
    }
}

// Whether the next key is the space bar, or the next input a press anywhere.
bool SpaceOrPress(Display& display) {
    const Input input = display.pollInput();
    return input.key == kSpaceKey || input.press;
}

// The arrow sways until the space bar or a press; input is read only between two sweeps.
void PointAtReadingLine(Display& display, const ReadingState& state) {
    // A sweep takes about 76 / 60 = 1.3 seconds, so a key can go unnoticed for roughly that long.
    // The sweeps share their end points, so the arrow turns round without a jump.
    for (;;) {
        SweepArrow(display, state, 140, 125);
        if (SpaceOrPress(display)) return;
        SweepArrow(display, state, 125, 140);
        if (SpaceOrPress(display)) return;
    }
}

}  // namespace

void RunDrumPage1(Display& display, ReadingState& state) {
    DrawDrumFigure(display);
    // The reading is the strip's mark 20 rows below DrumTop. Here that is row 70, which carries
    // the 0.
    state.DrumTop = 50;
    ShowDrumSetting(display, state);
    printTexts(display,
               {{12, 2, "Hierboven zie je de trommel van de schroefmaat getekend."},
                {14, 2, "Op die trommel is een schaalverdeling aangebracht. Omdat de"},
                {16, 2, "trommel rond is, krijg je na de 49 weer de 0 te zien."},
                {18, 2, "De getallen die op de trommel staan zijn HONDERSTE millimeters."},
                {20, 2, "Als de trommel dus op 30 staat dan is dat 0.30 mm. (30/100 ste.)"},
                {24, 2, "Gelezen ? Druk dan op de spatiebalk."}},
               false);
    PointAtReadingLine(display, state);
}

void RunDrumPage2(Display& display, ReadingState& state) {
    printTexts(display,
               {{12, 2, "We bekijken nu eerst hoe we de trommel moeten aflezen."},
                {14, 2, "Dat aflezen doen we op de lijn die nu door de pijl wordt aangewezen,"},
                {16, 2, "Als je nu kijkt welke lijn van de trommel gelijk staat met de"},
                {18, 2, "lijn van de huls, heb je het aantal honderste mm."},
                {21, 2, "Hier dus : 35 / 100  is dus 0.35 mm."}},
               false);
    // The scale repeats every 100 rows (50 hundredths of 2 pixels), so 150 looks the same as page
    // 1's 50 and the turn starts without a jump. It ends with row 100 on the line, halfway between
    // 40 at row 90 and 30 at row 110: 0.35.
    TurnDrum(display, state, 150, 80);
    display.waitForKey(kSpaceKey);
}

void RunDrumPage3(Display& display, ReadingState& state) {
    printTexts(display,
               {{12, 2, "Nu zet ik de trommel weer op een andere maat."},
                {16, 2, "Kijk goed welk streepje gelijk staat en lees dan het aantal"},
                {18, 2, "honderdste mm. af."},
                {24, 2, "Als je het weet laat ik het goede antwoord zien. (Druk dan spatie.)"}},
               false);
    // Starts where page 2 stopped. Row 76 is three marks below the 0 at row 70, so the reading is
    // 50 - 3 = 47 hundredths.
    TurnDrum(display, state, 80, 56);
    display.waitForKey(kSpaceKey);
}

void RunDrumPage4(Display& display) {
    printTexts(display,
               {{12, 2, "De trommel staat nu op 0.47 mm.   (47 / 100 = 0.47)."},
                {16, 2, "Ik hoop dat je hetzelfde antwoord hebt."},
                {18, 2, "Anders moet je nog eens goed naar de trommel kijken"},
                {20, 2, "en de streepje tellen vanaf bijvoorbeeld 0.40 mm."},
                {24, 2, "Spatie = laatste voorbeeld."}},
               false);
    display.waitForKey(kSpaceKey);
}

void RunDrumPage5(Display& display, ReadingState& state) {
    printTexts(display,
               {{12, 2, "Het laatste voorbeeld is lastiger."},
                {14, 2, "Ik denk dat je -als je goed nadenkt- het antwoord wel weet."},
                {18, 2, "Kijk dus goed en als je het antwoord weet, druk dan op de spatie."}},
               false);
    // Ends with row 164 on the line, three marks above the 0 at row 170: 0.03, the answer page 6
    // prints.
    TurnDrum(display, state, 56, 144);
    display.waitForKey(kSpaceKey);
}

void RunDrumPage6(Display& display) {
    printTexts(display,
               {{12, 2, "Het goede antwoord is 0.03 mm."},
                {14, 2, "Want de streepjes op de trommel geven het aantal honderdste mm."},
                {17, 2, "Als dus de trommel op 3 staat, dan moet je voor het aantal"},
                {19, 2, "millimeters, 3 delen door 100."},
                {22, 2, "Dus :      3 / 100 = 0.03 mm."},
                {24, 2, "Verder ? Druk dan op de spatiebalk."}},
               false);
    display.waitForKey(kSpaceKey);
}

void RunDrumPage7(Display& display, ReadingState& state) {
    printTexts(display,
               {{12, 2, "Dan zullen we nu gaan kijken of je het goed begrepen hebt."},
                {14, 2, "Ik vraag een honderdste millimeter maat en jij zet met de"},
                {16, 2, "pijltoetsen de trommel op de gevraagde maat."},
                {21, 2, "Probeer het maar eens."}},
               false);
    display.printAt(22, 40, "Trommel staat op : 0.03 mm.");
    display.printAt(24, 2, "Geprobeerd ? Druk dan op de spatiebalk.");
    // Must agree with the 0.03 printed on row 22; it is also where page 5's turn ended.
    state.DrumTop = 144;
    RunDrumTurningLoop(display, state, kSpaceKey, textCells(24, 1, 24, 70), true);
}
