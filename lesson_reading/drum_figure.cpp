#include "lesson_reading/drum_figure.h"
#include "display/colours.h"

namespace {

void DrawMarks(Display& display) {
    display.drawLine({600, 50}, {600, 190}, kHiResWhite);
    for (int y = 50; y <= 190; y += 2) {
        const double py = y;
        display.drawLine({600, py}, {610, py}, kHiResWhite);
    }
    for (int y = 50; y <= 190; y += 20) {
        const double py = y;
        display.drawLine({600, py}, {620, py}, kHiResWhite);
    }
    for (int y = 60; y <= 190; y += 20) {
        const double py = y;
        display.drawLine({600, py}, {615, py}, kHiResWhite);
    }
}

// The numbers are printed once at the top left, then copied two digits at a time beside
// their long marks, where no text cell lines up with them.
void DrawNumbers(Display& display) {
    display.printAt(1, 1, "10 040302010 040");
    for (int k = 0; k < 8; ++k) {
        const double left = 16 * k;
        const Image digits = display.grabImage({left, 0}, {left + 15, 8});
        display.putImage({622, 47.0 + 20 * k}, digits, PutAction::Copy);
    }
    display.fillBox({0, 0}, {140, 20}, kHiResBlack);
}

}  // namespace

void DrawDrumFigure(Display& display) {
    display.clearScreen();
    DrawMarks(display);
    DrawNumbers(display);
    display.drawLine({0, 180}, {570, 180}, kHiResWhite);
    display.drawLine({150, 40}, {200, 40}, kHiResWhite);
    display.runDrawCommands("bm260,15nd50r1nd50m-60,+5d2nl30d36nl30d2m+60,+5");
    display.runDrawCommands("bm0,0d200r1u200r570nd200r1d80l180u80l1d80l390r571d119l570");
}

void ClearDrumTextArea(Display& display) { display.fillBox({1, 81}, {560, 179}, kHiResBlack); }
