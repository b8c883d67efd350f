#include "lesson_measuring/results_table.h"

#include "display/colours.h"
#include "display/keys.h"
#include "display/placed_text.h"

namespace {

void printSize(Display& display, int row, int column, int colour, float size) {
    display.setTextColour(colour);
    display.moveCursor(row, column);
    display.printFormatted("###.##", size);
    display.printText(" mm.");
}

}  // namespace

void ShowResultsTable(Display& display, const MeasuringResults& results) {
    display.enterTextMode();
    printColoured(display, {kLightGreen, 1, 5, "Resultaten meetoefening met schroefmaat."});
    printColoured(display, {kLightCyan, 5, 1, "REFERENTIE MATEN."});
    printColoured(display, {kYellow, 5, 25, "GEMETEN MATEN."});

    for (int k = 1; k <= kMeasureCount; ++k) {
        const float reference = results.ReferenceSizes[k - 1];
        const float measured = results.MeasuredSizes[k - 1];
        const int row = 6 + k;
        printSize(display, row, 8, kLightCyan, reference);
        printSize(display, row, 23, kYellow, measured);
        switch (results.Verdicts[k - 1]) {
        case Verdict::TooLarge:
            printColoured(display, {kLightRed, row, 40, "Te groot."});
            break;
        case Verdict::TooSmall:
            printColoured(display, {kLightRed, row, 40, "Te klein."});
            break;
        case Verdict::Right:
            break;
        }
    }

    display.setTextColour(kLightGreen);
    display.printAt(20, 5, "Aantal fout(en) : ");
    display.printNumber(results.ErrorCount, true);
    display.printAt(22, 5, "         Cijfer : ");
    display.printNumber(MeasuringMark(results), true);

    display.printAt(24, 35, "DRUK OP DE ");
    display.setTextColour(kGreen + kBlink);
    display.printText("SPATIEBALK ");
    display.setTextColour(kLightGreen);
    display.printText("VOOR HET MENU.");

    display.waitForKey(kSpaceKey);
}
