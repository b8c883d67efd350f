#include "lesson_names/help_pages.h"

#include <array>
#include <vector>

namespace {

constexpr int kColumn = 52;
constexpr int kTitleRow = 2;
constexpr int kEndRow = 10;

struct HelpLine {
    int row;
    const char* text;
};

struct HelpPage {
    const char* title;
    std::vector<HelpLine> lines;
    const char* end;
};

constexpr const char* kEndHelp = "SPATIE = EINDE HELP.";
constexpr const char* kEndInformation = "SPATIE = EINDE INFORMATIE.";

const std::array<HelpPage, 11> kHelpPages{{
    {"HELP 1.",
     {{4, "1/100 mm is de dikte van"}, {5, "een haar die je nog weer"}, {6, "in vijven gedeeld hebt."}},
     kEndHelp},
    {"HELP 2.",
     {{4, "De schroefmaat bestaat uit"},
      {5, "verschillende onderdelen."},
      {7, "De 7 belangrijkste zullen we"},
      {8, "stuk voor stuk bespreken."}},
     kEndHelp},
    {"HELP 3.",
     {{4, "Elk onderdeel wordt apart"},
      {5, "getekend en bekeken."},
      {7, "Het is de bedoeling dat je"},
      {8, "de naam onthoudt."}},
     kEndHelp},
    {"EXTRA INFORMATIE BEUGEL.",
     {{4, "De beugel is voorzien van"},
      {5, "isolatiemateriaal."},
      {6, "Hierdoor kan de beugel"},
      {7, "niet uitzetten door de"},
      {8, "warmte van je handen."}},
     kEndInformation},
    {"INFORMATIE VASTE MEETSTIFT.", {{4, "Een andere veelgebruikte"}, {5, "naam is AAMBEELD."}}, kEndInformation},
    {"VERSTELBARE MEETSTIFT.",
     {{4, "De verstelbare meetstift is"},
      {5, "een lange spil (as) waarop"},
      {6, "een fijne schroefdraad"},
      {7, "geslepen is. De werking van"},
      {8, "de schroefmaat berust dan"},
      {9, "ook op bout/moer principe."}},
     kEndHelp},
    {"VASTZETSCHROEF.",
     {{4, "Met dit knopje kun je de"}, {5, "verstelbare meetstift"}, {6, "vastzetten. (vergrendelen)."}},
     kEndHelp},
    {"HULS MET SCHAALVERDELING.",
     {{4, "Om de schroefmaat precies"},
      {5, "op het nulpunt te zetten,"},
      {6, "(ijken) kun je deze met een"},
      {7, "speciaal sleuteltje ver-"},
      {8, "verdraaien."}},
     kEndHelp},
    {"TROMMEL.",
     {{4, "De trommel zit vast aan de"},
      {5, "verstelbare meetstift. Als"},
      {6, "je dus de trommel draait,"},
      {7, "draait de verstelbare stift"},
      {8, "ook."}},
     kEndHelp},
    {"GEVOELSKNOP.",
     {{4, "Om meetverschillen te"},
      {5, "voorkomen zorgt de gevoels-"},
      {6, "knop er voor dat iedereen"},
      {7, "de trommel even 'vast'"},
      {8, "draait."}},
     kEndHelp},
    {"HELP INLEIDING 2.",
     {{4, "Alle onderdelen worden apart"},
      {5, "op het scherm getekend."},
      {6, "Als een naam gegeven wordt,"},
      {7, "wijs jij het bijbehorende"},
      {8, "onderdeel aan."}},
     kEndHelp},
}};

}  // namespace

void ShowHelpPage(Display& display, int helpNumber) {
    if (helpNumber < 1 || helpNumber > static_cast<int>(kHelpPages.size())) return;
    const HelpPage& page = kHelpPages[static_cast<size_t>(helpNumber - 1)];
    display.printAt(kTitleRow, kColumn, page.title);
    for (const HelpLine& line : page.lines) display.printAt(line.row, kColumn, line.text);
    display.printAt(kEndRow, kColumn, page.end);
}
