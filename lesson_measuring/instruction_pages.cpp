#include "lesson_measuring/instruction_pages.h"

#include <vector>

#include "display/colours.h"
#include "display/placed_text.h"
#include "lesson_measuring/lesson_arrow.h"

namespace {

// The row-24 prompt is the only line that does not end: the screen must not scroll.
constexpr int kPromptRow = 24;

// The prompt of the first page stays up on the later ones.
const std::vector<PlacedText> kPages[] = {
    {{15, 2, "Je ziet hier een meetas getekend."},
     {17, 2, "Zo'n meetas moet hier nu ook op de tafel staan."},
     {19, 2, "Ook heb je twee schroefmaten nodig om van deze as een"},
     {20, 2, "aantal maten te meten."},
     {22, 2, " 1 schroefmaat 0 - 25 MM en 1 schroefmaat 25 - 50 MM."},
     {kPromptRow, 25, "Gelezen ? ! 'KLIK' dan in verder."}},
    {{15, 2, "Het is natuurlijk de bedoeling dat jij een aantal maten"},
     {17, 2, "van deze as gaat meten. Ik zal elke keer een maat aangeven."},
     {19, 2, "Die maat meet je eerst met een schuifmaat op en daarna met"},
     {21, 2, "een schroefmaat op 1/100 ste mm. nauwkeurig."}},
    {{15, 2, "Je moet 10 maten meten."},
     {17, 2, "Elke maat moet je invoeren zoals je dat bij een rekenmachine"},
     {19, 2, "moet doen. Je zet dus de pijl op het cijfer dat je wilt"},
     {21, 2, "invoeren en drukt dan op de spatiebalk."}},
};

// The VerderBlock takes the space bar only while the tip is in its rows 120-150; every
// column the arrow reaches lies inside. A press counts on all of the drawn block.
const ArrowField kBlockField{
    kFineArrowSteps, SteeringKeys::LastCharacter, {{{499, 119, 635, 151}, wholePixels(500, 120, 634, 150), "VERDER"}}};

void ShowHint(Display& display) {
    const Point topLeft{100, 110};
    const Point bottomRight{400, 170};
    const Image underneath = display.grabImage(topLeft, bottomRight);
    display.fillBox(topLeft, bottomRight, kHiResBlack);
    display.printAt(16, 17, "ZET DE PIJL IN HET BLOK VERDER.");
    display.printAt(18, 20, "DRUK DAN OP DE SPATIEBALK.");
    display.waitSeconds(0.5);
    display.putImage(topLeft, underneath, PutAction::Copy);
}

void WaitForVerderBlock(Display& display, MeasuringState& state) {
    state.ArrowTip = {580, 174};
    SteerLessonArrow(display, state, kBlockField, [&display](int box) {
        if (box == 0) return true;
        ShowHint(display);
        return false;
    });
}

}  // namespace

void DrawInstructionFrame(Display& display) {
    display.drawBox({0, 0}, {639, 199}, kHiResWhite);
    display.drawLine({0, 100}, {639, 100}, kHiResWhite);
    display.drawLine({495, 100}, {495, 199}, kHiResWhite);
    display.drawLine({490, 100}, {490, 199}, kHiResWhite);
    display.drawBox({0, 180}, {490, 196}, kHiResWhite);

    display.fillBox({500, 120}, {634, 150}, kHiResWhite);
    display.fillBox({510, 125}, {624, 145}, kHiResBlack);
    display.drawBox({505, 122}, {629, 148}, kHiResBlack);
    display.drawBox({506, 122}, {628, 148}, kHiResBlack);
    display.printAt(18, 70, "VERDER !");
}

void RunInstructionPages(Display& display, MeasuringState& state) {
    for (const std::vector<PlacedText>& page : kPages) {
        for (const PlacedText& line : page) printPlaced(display, line, line.row != kPromptRow);
        WaitForVerderBlock(display, state);
        display.fillBox({1, 101}, {489, 179}, kHiResBlack);
    }
}
