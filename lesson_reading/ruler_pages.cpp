#include "lesson_reading/ruler_pages.h"

#include <string>

#include "display/keys.h"
#include "lesson_reading/reading_page.h"
#include "lesson_reading/ruler_arrow.h"
#include "lesson_reading/ruler_figure.h"

namespace {

void ShowReadPrompt(Display& display) {
    display.printAt(24, 2, "GELEZEN ? Druk dan op de return toets.");
}

void HideReadPrompt(Display& display) { display.printAt(24, 2, std::string(38, ' ')); }

}  // namespace

void RunRulerPage1(Display& display) {
    PrintLines(display, 2,
               {{14, "Hierboven is een liniaal getekend."},
                {16, "Het is een liniaal zoals die op een schroefmaat"},
                {18, "Gebruikt wordt."},
                {20, "We gaan bekijken hoe we deze liniaal moeten aflezen."}});
    ShowReadPrompt(display);
    display.waitForKey(kReturnKey);
}

void RunRulerPage2(Display& display, const ReadingState& state) {
    PrintLines(display, 2,
               {{12, "Je moet daarvoor eerst op een halve mm. kunnen"},
                {14, "aflezen."},
                {18, "Als je hierboven kijkt. moet je :"},
                {20, "12 mm. aflezen."}});
    PlaceRulerArrow(display, state, 273);
    display.waitForKey(kReturnKey);
}

void RunRulerPage3(Display& display, const ReadingState& state) {
    SlideRulerArrow(display, state, 273, 413);
    PrintLines(display, 2,
               {{12, "We kijken nu naar een andere maat."},
                {14, "Kijk welke maat door de pijl aangewezen"},
                {16, "wordt."},
                {18, "Druk op de spatiebalk als je het antwoord wilt"},
                {20, "weten."}});
    HideReadPrompt(display);
    display.waitForKey(kSpaceKey);
    ClearRulerTextArea(display);
    PrintLines(display, 2,
               {{14, "De pijl wijst het :"},
                {16, "19 mm. streepje aan."},
                {18, "Had je een andere maat kijk dan wat je fout"},
                {20, "gedaan hebt."}});
    ShowReadPrompt(display);
    display.waitForKey(kReturnKey);
}

void RunRulerPage4(Display& display, const ReadingState& state) {
    HideReadPrompt(display);
    SlideRulerArrow(display, state, 413, 183);
    PrintLines(display, 2,
               {{14, "We bekijken nog een maat."},
                {16, "Kijk goed op welke maat de pijl staat."},
                {18, "Als je het weet, druk dan op de spatiebalk."}});
    display.waitForKey(kSpaceKey);
    ClearRulerTextArea(display);
    PrintLines(display, 2,
               {{12, "De pijl wijst nu het 7.5 mm. streepje aan."},
                {14, "Had je hetzelfde antwoord ?"},
                {18, "We gaan nu 10 maten oefenen. Ik geef een maat"},
                {20, "en jij zet met de pijltoetsen de pijl op de"},
                {22, "bijbehorende plaats."}});
    ShowReadPrompt(display);
    display.waitForKey(kReturnKey);
    HideReadPrompt(display);
}
