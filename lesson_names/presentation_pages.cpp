/*
 * Shows the presentation pages from one table: the page number selects an entry, and whatever that
 * entry holds is drawn. A part picture is copied afresh from the figure at the top, so the figure
 * must still be intact. Pages draw from y 96 (text row 13) downward and the part rectangles end at
 * y 85, so showing a page does not spoil a later copy. Emptying the area between pages and waiting
 * for the pupil are left to the caller.
 */
#include "lesson_names/presentation_pages.h"

#include <array>
#include <optional>
#include <vector>

#include "display/placed_text.h"
#include "lesson_names/part_table.h"

namespace {

constexpr int kPromptRow = 25;
constexpr int kPromptColumn = 4;
constexpr const char* kPromptRead = "G e l e z e n ?  K l i k  d a n  i n  v e r d e r ! !";
constexpr const char* kPromptNextPart = "Volgend onderdeel ? Klik dan in Verder.";

// The point is the place on the page; the size comes from the part's own rectangle. Beugel is 151
// by 44 pixels, so put at (280, 100) it reaches (430, 143), clear of text row 20 at y 152.
struct PartPicture {
    NamesPart part;
    Point topLeft;
};

struct PresentationPage {
    std::optional<PartPicture> picture;
    std::vector<PlacedText> texts;
    const char* pointer;  // drawing commands of a small arrow, or nullptr
    const char* prompt;
};

// Page n is entry n - 1. Pages 4-10 follow the order of NamesPart, so Huls, value 4, is on page 8.
// Keep as many entries as kPresentationPageCount: a missing one would still compile, as an empty
// page with a null prompt.
const std::array<PresentationPage, kPresentationPageCount> kPages{{
    {std::nullopt,
     {{13, 3, "Hierboven is een schroefmaat getekend."},
      {15, 3, "Met een schroefmaat kun je heel nauwkeurig meten."},
      {17, 3, "Je kunt 1/100 deel van een millimeter meten."},
      {19, 3, "Als je weet dat een haar ongeveer 5/100 millimeter"},
      {21, 3, "dik is, begrijp je wel dat 1/100 erg klein is."}},
     nullptr,
     kPromptRead},
    {std::nullopt,
     {{13, 3, "Net als bij de schuifmaat moet je leren hoe je"},
      {15, 3, "deze moet aflezen."},
      {18, 3, "Ook zijn er een aantal onderdelen waarvan je"},
      {20, 3, "de benaming moet kennen."},
      {22, 3, "We beginnen met de benamingen."}},
     nullptr,
     kPromptRead},
    {std::nullopt,
     {{13, 3, "Hiernaast wordt straks een onderdeel van de"},
      {15, 3, "schroefmaat getekend. De naam van dat onderdeel"},
      {17, 3, "staat er dan onder."},
      {20, 3, "Tevens is er een korte omschrijving bij."},
      {22, 3, "Bij 'help' krijg je extra informatie."}},
     nullptr,
     kPromptRead},
    {PartPicture{NamesPart::Beugel, {280, 100}},
     {{15, 15, "BEUGEL met ISOLATIE."}, {20, 3, "Op deze plaats houd je de schroefmaat vast."}},
     nullptr,
     kPromptNextPart},
    {PartPicture{NamesPart::VasteMeetstift, {280, 100}},
     {{15, 10, "VASTE MEETSTIFT."},
      {18, 3, "De vaste meetstift wordt in de tekening"},
      {20, 3, "met een pijl aangewezen."},
      {22, 3, "Het is het kleine rechthoekje."}},
     // points at the right face of the copied anvil
     "bm312,105nm+10,-3nm+10,+3r30",
     kPromptNextPart},
    {PartPicture{NamesPart::VerstelbareMeetstift, {300, 100}},
     {{15, 10, "VERSTELBARE MEETSTIFT."},
      {20, 3, "Het werkstuk wordt gemeten tussen de"},
      {22, 3, "vaste- en verstelbare meetstift."}},
     nullptr,
     kPromptNextPart},
    {PartPicture{NamesPart::Vastzetschroef, {300, 100}},
     {{15, 10, "VASTZETSCHROEF."}, {20, 3, "Hiermee kun je de verstelbare meetstift"}, {22, 3, "vastzetten."}},
     nullptr,
     kPromptNextPart},
    {PartPicture{NamesPart::Huls, {250, 100}},
     {{15, 3, "HULS MET SCHAALVERDELING."},
      {18, 3, "Op de huls lees je het aantal hele mm. af."},
      {20, 3, "De horizontale streep op de huls gebruik"},
      {22, 3, "om de honderdste mm. af te lezen."}},
     nullptr,
     kPromptNextPart},
    {PartPicture{NamesPart::Trommel, {250, 100}},
     {{15, 15, "TROMMEL."}, {20, 3, "Op de trommel moet je het aantal"}, {22, 3, "honderdste mm. aflezen."}},
     nullptr,
     kPromptNextPart},
    {PartPicture{NamesPart::Gevoelsknop, {300, 100}},
     {{15, 15, "GEVOELSKNOP."},
      {18, 3, "De gevoelsknop zorgt er voor dat de trommel"},
      {20, 3, "altijd even strak vastgedraaid wordt."}},
     nullptr,
     kPromptNextPart},
    {std::nullopt,
     {{13, 3, "Je hebt nu de belangrijkste onderdelen gezien."},
      {15, 3, "We zullen zien of je ze nog weet. Alle onder-"},
      {17, 3, "delen zullen apart op het scherm getekend worden."},
      {19, 3, "worden. Daarna zet ik een van de benamingen op"},
      {21, 3, "het scherm en jij wijst dan het onderdeel aan."}},
     nullptr,
     kPromptRead},
}};

}  // namespace

void ShowPresentationPage(Display& display, int page) {
    // Pages count from 1; .at throws for 0 and for 12 instead of reading outside the table.
    const PresentationPage& shown = kPages.at(static_cast<size_t>(page - 1));
    // The text area is black, so the XOR put is a plain copy.
    if (shown.picture) display.putImage(shown.picture->topLeft, grabPart(display, shown.picture->part), PutAction::Xor);
    printTexts(display, shown.texts, false);
    // Comes after the picture because the arrow lies on top of it: page 5's tip at (312, 105)
    // falls inside the copied part, which covers (280, 100) to (320, 120).
    if (shown.pointer) display.runDrawCommands(shown.pointer);
    display.printAt(kPromptRow, kPromptColumn, shown.prompt);
}
