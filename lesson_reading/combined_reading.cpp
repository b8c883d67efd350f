/*
 * Runs the combined reading lesson as data: a page is a list of PageStep entries, and RunPage
 * turns an entry into clearing, text, picture and a wait for a key. RunCombinedReadingPages
 * prepares the screen once and then plays the pages in teaching order. A picture stays up until a
 * later step clears it, so a question and its worked answer share one picture. The last page does
 * not wait, and its text is still on the screen when the function returns.
 */
#include "lesson_reading/combined_reading.h"

#include <optional>
#include <vector>

#include "display/colours.h"
#include "display/keys.h"
#include "display/placed_text.h"
#include "lesson_reading/deel3_screen.h"
#include "lesson_reading/reading_picture.h"
#include "lesson_reading/sleeve_scale.h"

namespace {

// Pictures 1 and 2 put the drum by XOR on black; it differs from a copy only where the drum
// overlaps the sleeve's last column.
constexpr ReadingPicture kPicture2420{622, 110, 393, PutAction::Xor};
// In these pictures the second number n gives the drum reading as (150 - n) / 2 hundredths: 86
// gives 32. The first and third numbers both grow by 55 for the 5.5 mm from 12.32 to 17.82. Change
// the three together, and the page texts with them, since the answers are typed out and not
// computed.
constexpr ReadingPicture kPicture1232{504, 86, 274, PutAction::Xor};
constexpr ReadingPicture kPicture1782{559, 86, 329, PutAction::Copy};
// The drum shows only what lies beyond the half millimetre: 2.57 = 2.5 + 0.07, and (150 - 136) / 2
// = 7.
constexpr ReadingPicture kPicture257{406, 136, 176, PutAction::Copy};

// One screenful of a page: the lower pane is cleared and written, the picture area is
// optionally cleared and given a picture, then the page waits for its key (none: go on).
struct PageStep {
    // With 8-pixel cells, rows 15-24 and columns 2-72 fit the lower pane. Row 25 would run over
    // the frame's line at y 195, and column 1 over the lines at x 0 and 2.
    std::vector<PlacedText> lines;
    bool clearsPicture;
    std::optional<ReadingPicture> picture;
    std::string key;
};

// The first step clears no picture because RunCombinedReadingPages has just blacked the area. The
// later steps keep the 24.20 picture up while the rules collect 24.00, 0.00 and 0.20.
const std::vector<PageStep> kRulesPage = {
    {{{15, 2, "Om nu een schroefmaat af te lezen zijn er 4 regels voor het aflezen."},
      {17, 2, "We bespreken elke regel met een voorbeeld."},
      {20, 7, "1. Kijk hoeveel hele millimeters de maat minimaal is."},
      {23, 2, "Probeer het maar en als je het weet, druk dan op de SPATIEBALK."}},
     false,
     kPicture2420,
     kSpaceKey},
    {{{15, 2, "Als je links van de trommel op de liniaal kijkt, zie je het aantal"},
      {17, 2, "hele millimeters."},
      {19, 2, "Als je goed kijkt zie je dat het er 24 mm. zijn."},
      {21, 2, "Wanneer je het niet begrijpt, tel dan het aantal mm. tot de trommel."},
      {23, 10, "Volgende regel ? Druk dan ENTER !"}},
     false,
     std::nullopt,
     kReturnKey},
    {{{15, 2, "2. Kijk of je een halve millimeter streepje ziet !"},
      {18, 2, "Je moet daarvoor tussen het laatste hele millimeter streepje en de"},
      {20, 2, "trommel kijken. Als je goed kijkt, zul je geen halve millimeter"},
      {22, 2, "streepje zien."},
      {24, 7, "Volgende regel ? Druk dan op ENTER."}},
     false,
     std::nullopt,
     kReturnKey},
    {{{15, 2, "3. Lees de trommel af op 1/100 ste millimeter nauwkeurig."},
      {18, 2, "Kijk langs de horizontale lijn van de liniaal op welke maat"},
      {20, 2, "de trommel staat."},
      {24, 2, "Als je het weet druk dan op de SPATIEBALK."}},
     false,
     std::nullopt,
     kSpaceKey},
    {{{15, 2, "De trommel staat op : 0.20 mm."},
      {18, 2, "Ik hoop dat je hetzelfde antwoord hebt."},
      {24, 2, "Laatste regel ? Druk dan op ENTER."}},
     false,
     std::nullopt,
     kReturnKey},
    {{{15, 2, "4. Tel het aantal millimeters bij elkaar op."},
      {17, 2, "Dus : 24 mm. + 0 halve mm. + 0.20 mm. = 24.20 mm."},
      {19, 50, "24.00       hele mm."},
      {20, 50, " 0.00      halve mm."},
      {21, 50, " 0.20 +    1/100 mm."},
      {22, 50, "-----"},
      {23, 50, "24.20 millimeter."},
      {24, 2, "Volgende voorbeeld ? Druk dan SPATIE."}},
     false,
     std::nullopt,
     kSpaceKey},
};

// The first step has to clear: this picture's drum is put by XOR and would mix with the remains of
// the 24.20 picture.
const std::vector<PageStep> kExample1232 = {
    {{{15, 2, "Probeer nu zelf het volgende voorbeeld.      Klaar ? SPATIE."},
      {17, 2, "1. Kijk hoeveel hele millimeters de maat is."},
      {19, 2, "2. Zie je een half millimeter streepje ?"},
      {21, 2, "3. Lees de trommel op 1/100 millimeter af."},
      {23, 2, "4. Tel de gevonden waarden bij elkaar op."}},
     true,
     kPicture1232,
     kSpaceKey},
    {{{15, 2, "Aantal hele millimeters op de liniaal :     12.00"},
      {17, 2, "Geen half millimeterstreepje te zien. :      0.00"},
      {19, 2, "Op de trommel 0.32.                   :      0.32"},
      {21, 2, "                                        __________ +"},
      {23, 2, "Verder ? Druk Return.                       12.32 mm."}},
     false,
     std::nullopt,
     kReturnKey},
};

// Has the drum setting of the 12.32 example, 86, so the new point is the half-millimetre mark:
// 17.00 + 0.50 + 0.32 = 17.82.
const std::vector<PageStep> kExample1782 = {
    {{{15, 2, "Probeer nu ZELF de bovenstaande maat eens."}, {23, 2, "Als je het weet druk dan op de SPATIEBALK."}},
     true,
     kPicture1782,
     kSpaceKey},
    {{{15, 2, "Aantal hele millimeters op de liniaal    :     17.00"},
      {17, 2, "WEL EEN HALF MILLIMETERSTREEPJE TE ZIEN  :      0.50"},
      {19, 2, "Op de trommel 0.32.                      :      0.32"},
      {21, 2, "                                            __________ +"},
      {23, 2, "Verder ? Druk Return.                          17.82 mm."}},
     false,
     std::nullopt,
     kReturnKey},
};

const std::vector<PageStep> kExample257 = {
    {{{15, 2, "Het laatste voorbeeld."},
      {17, 2, "Kijk op welke maat de schroefmaat staat."},
      {21, 2, "als je het weet, druk dan op de SPATIEBALK."}},
     true,
     kPicture257,
     kSpaceKey},
    {{{15, 2, "De maat waarop de schroefmaat staat is :"},
      {18, 2, "   2.57 mm."},
      {21, 2, "Verder ? Druk dan RETURN."}},
     false,
     std::nullopt,
     kReturnKey},
};

// Returns at once: the sequence then builds the first setting picture.
const std::vector<PageStep> kSettingAnnouncement = {
    {{{15, 2, "Nu moet je met de cursortoetsen de schroefmaat op een bepaalde maat"},
      {17, 2, "zetten."},
      {19, 2, "Pijl omhoog / omlaag ====> Trommel LANGZAAM."},
      {21, 2, "Pijl links / rechts =====> Trommel SNEL ! ! ! ! ! ! ! !"},
      {23, 2, "Probeer nu maar even hoe het moet.              SPATIE = verder."}},
     true,
     std::nullopt,
     ""},
};

// Clears before it writes, and waits last so that the pupil has the finished step in view. An
// empty key skips the wait.
void RunPage(Display& display, ReadingState& state, const std::vector<PageStep>& page) {
    for (const PageStep& step : page) {
        ClearLowerPane(display);
        if (step.clearsPicture) ClearPictureArea(display);
        printTexts(display, step.lines, true);
        if (step.picture) AssembleReadingPicture(display, state, *step.picture);
        if (!step.key.empty()) display.waitForKey(step.key);
    }
}

}  // namespace

void RunCombinedReadingPages(Display& display, ReadingState& state) {
    // Stops short of x 600, where the DrumScaleStrip has to stay for every picture.
    display.fillBox({0, 0}, {580, 199}, kHiResBlack);
    DrawSleeveScale(display);
    DrawReadingFrame(display);
    // The order matters: the 24.20 page relies on the freshly blacked screen, and a page placed
    // after the announcement would wipe its text unread.
    for (const auto* page : {&kRulesPage, &kExample1232, &kExample1782, &kExample257, &kSettingAnnouncement}) {
        RunPage(display, state, *page);
    }
}
