/*
 * Explains reading the ruler in four pages that must run in order, since the later ones start from
 * the arrow position and the row 24 prompt left by the page before. Page 2 places the arrow, pages
 * 3 and 4 slide it on, and those two let the pupil read the mark before the answer appears. Arrow
 * positions are passed as plain numbers and are not stored in state.ArrowX.
 */
#include "lesson_reading/ruler_pages.h"

#include <string>

#include "display/keys.h"
#include "display/placed_text.h"
#include "lesson_reading/reading_page.h"
#include "lesson_reading/ruler_arrow.h"
#include "lesson_reading/ruler_figure.h"

namespace {

void ShowReadPrompt(Display& display) { display.printAt(24, 2, "GELEZEN ? Druk dan op de return toets."); }

// Writes 38 spaces, the exact length of the prompt.
void HideReadPrompt(Display& display) { display.printAt(24, 2, std::string(38, ' ')); }

}  // namespace

void RunRulerPage1(Display& display) {
    printTexts(display,
               {{14, 2, "Hierboven is een liniaal getekend."},
                {16, 2, "Het is een liniaal zoals die op een schroefmaat"},
                {18, 2, "Gebruikt wordt."},
                {20, 2, "We gaan bekijken hoe we deze liniaal moeten aflezen."}},
               false);
    ShowReadPrompt(display);
    display.waitForKey(kReturnKey);
}

void RunRulerPage2(Display& display, const ReadingState& state) {
    printTexts(display,
               {{12, 2, "Je moet daarvoor eerst op een halve mm. kunnen"},
                {14, 2, "aflezen."},
                {18, 2, "Als je hierboven kijkt. moet je :"},
                {20, 2, "12 mm. aflezen."}},
               false);
    // Position 273 gives (273 - 33) / 20 = 12, the millimetres named in the text.
    PlaceRulerArrow(display, state, 273);
    // The RETURN prompt from page 1 is still on row 24, as clearing the text area between pages
    // leaves that row alone.
    display.waitForKey(kReturnKey);
}

void RunRulerPage3(Display& display, const ReadingState& state) {
    // Starts where page 2 put the arrow and ends at 19 mm. A single jump of 140 pixels would leave
    // the old arrow standing, as the image's left margin clears only 21 pixels back.
    SlideRulerArrow(display, state, 273, 413);
    printTexts(display,
               {{12, 2, "We kijken nu naar een andere maat."},
                {14, 2, "Kijk welke maat door de pijl aangewezen"},
                {16, 2, "wordt."},
                {18, 2, "Druk op de spatiebalk als je het antwoord wilt"},
                {20, 2, "weten."}},
               false);
    // The space bar is wanted next, so the RETURN prompt must not stay up during this wait.
    HideReadPrompt(display);
    display.waitForKey(kSpaceKey);
    ClearRulerTextArea(display);
    printTexts(display,
               {{14, 2, "De pijl wijst het :"},
                {16, 2, "19 mm. streepje aan."},
                {18, 2, "Had je een andere maat kijk dan wat je fout"},
                {20, 2, "gedaan hebt."}},
               false);
    ShowReadPrompt(display);
    display.waitForKey(kReturnKey);
}

void RunRulerPage4(Display& display, const ReadingState& state) {
    HideReadPrompt(display);
    // Ends at 7.5 mm, the place where the ruler exercise takes the arrow over.
    SlideRulerArrow(display, state, 413, 183);
    printTexts(display,
               {{14, 2, "We bekijken nog een maat."},
                {16, 2, "Kijk goed op welke maat de pijl staat."},
                {18, 2, "Als je het weet, druk dan op de spatiebalk."}},
               false);
    display.waitForKey(kSpaceKey);
    ClearRulerTextArea(display);
    printTexts(display,
               {{12, 2, "De pijl wijst nu het 7.5 mm. streepje aan."},
                {14, 2, "Had je hetzelfde antwoord ?"},
                {18, 2, "We gaan nu 10 maten oefenen. Ik geef een maat"},
                {20, 2, "en jij zet met de pijltoetsen de pijl op de"},
                {22, 2, "bijbehorende plaats."}},
               false);
    ShowReadPrompt(display);
    display.waitForKey(kReturnKey);
    HideReadPrompt(display);
}
