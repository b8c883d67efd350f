/*
 * Holds the Dutch help texts in a table and prints one of them by its number. ShowHelpPage picks
 * the entry and prints title, text lines and closing line. Title and closing line have a fixed
 * place shared by the pages, while each text line carries its own row and column.
 */
#include "lesson_names/help_pages.h"

#include <array>
#include <vector>

#include "display/placed_text.h"

namespace {

// The longest text lines have 28 characters and so end in column 79.
constexpr int kColumn = 52;
constexpr int kTitleRow = 2;
// Text lines stand on rows 4 to 9, room for six, which the sixth page fills; a line on row 10
// would be overprinted by the closing line.
constexpr int kEndRow = 10;

struct HelpPage {
    const char* title;
    std::vector<PlacedText> lines;
    const char* end;
};

constexpr const char* kEndHelp = "SPATIE = EINDE HELP.";
constexpr const char* kEndInformation = "SPATIE = EINDE INFORMATIE.";

// The order is the page number, and PresentParts passes its own page number as the help number, so
// moving an entry puts a help text with the wrong page. Keep the array size equal to the number of
// entries: with too few, the rest would have null texts and still pass the range check in
// ShowHelpPage.
const std::array<HelpPage, 11> kHelpPages{{
    {"HELP 1.",
     {{4, kColumn, "1/100 mm is de dikte van"},
      {5, kColumn, "een haar die je nog weer"},
      {6, kColumn, "in vijven gedeeld hebt."}},
     kEndHelp},
    {"HELP 2.",
     {{4, kColumn, "De schroefmaat bestaat uit"},
      {5, kColumn, "verschillende onderdelen."},
      {7, kColumn, "De 7 belangrijkste zullen we"},
      {8, kColumn, "stuk voor stuk bespreken."}},
     kEndHelp},
    {"HELP 3.",
     {{4, kColumn, "Elk onderdeel wordt apart"},
      {5, kColumn, "getekend en bekeken."},
      {7, kColumn, "Het is de bedoeling dat je"},
      {8, kColumn, "de naam onthoudt."}},
     kEndHelp},
    {"EXTRA INFORMATIE BEUGEL.",
     {{4, kColumn, "De beugel is voorzien van"},
      {5, kColumn, "isolatiemateriaal."},
      {6, kColumn, "Hierdoor kan de beugel"},
      {7, kColumn, "niet uitzetten door de"},
      {8, kColumn, "warmte van je handen."}},
     kEndInformation},
    {"INFORMATIE VASTE MEETSTIFT.",
     {{4, kColumn, "Een andere veelgebruikte"}, {5, kColumn, "naam is AAMBEELD."}},
     kEndInformation},
    {"VERSTELBARE MEETSTIFT.",
     {{4, kColumn, "De verstelbare meetstift is"},
      {5, kColumn, "een lange spil (as) waarop"},
      {6, kColumn, "een fijne schroefdraad"},
      {7, kColumn, "geslepen is. De werking van"},
      {8, kColumn, "de schroefmaat berust dan"},
      {9, kColumn, "ook op bout/moer principe."}},
     kEndHelp},
    {"VASTZETSCHROEF.",
     {{4, kColumn, "Met dit knopje kun je de"},
      {5, kColumn, "verstelbare meetstift"},
      {6, kColumn, "vastzetten. (vergrendelen)."}},
     kEndHelp},
    {"HULS MET SCHAALVERDELING.",
     {{4, kColumn, "Om de schroefmaat precies"},
      {5, kColumn, "op het nulpunt te zetten,"},
      {6, kColumn, "(ijken) kun je deze met een"},
      {7, kColumn, "speciaal sleuteltje ver-"},
      {8, kColumn, "verdraaien."}},
     kEndHelp},
    {"TROMMEL.",
     {{4, kColumn, "De trommel zit vast aan de"},
      {5, kColumn, "verstelbare meetstift. Als"},
      {6, kColumn, "je dus de trommel draait,"},
      {7, kColumn, "draait de verstelbare stift"},
      {8, kColumn, "ook."}},
     kEndHelp},
    {"GEVOELSKNOP.",
     {{4, kColumn, "Om meetverschillen te"},
      {5, kColumn, "voorkomen zorgt de gevoels-"},
      {6, kColumn, "knop er voor dat iedereen"},
      {7, kColumn, "de trommel even 'vast'"},
      {8, kColumn, "draait."}},
     kEndHelp},
    {"HELP INLEIDING 2.",
     {{4, kColumn, "Alle onderdelen worden apart"},
      {5, kColumn, "op het scherm getekend."},
      {6, kColumn, "Als een naam gegeven wordt,"},
      {7, kColumn, "wijs jij het bijbehorende"},
      {8, kColumn, "onderdeel aan."}},
     kEndHelp},
}};

}  // namespace

void ShowHelpPage(Display& display, int helpNumber) {
    // Pages count from 1 and the table from 0: 11 gives the last entry, index 10, while 0 and 12
    // return before the table is read.
    if (helpNumber < 1 || helpNumber > static_cast<int>(kHelpPages.size())) return;
    const HelpPage& page = kHelpPages[static_cast<size_t>(helpNumber - 1)];
    display.printAt(kTitleRow, kColumn, page.title);
    // Only the rows of this page are printed: page 5 over an uncleared page 6 would leave the old
    // rows 6 to 9 standing.
    printTexts(display, page.lines, false);
    display.printAt(kEndRow, kColumn, page.end);
}
