#include "lesson_measuring/results_table.h"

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
    printColoured(display, {10, 1, 5, "Resultaten meetoefening met schroefmaat."});
    printColoured(display, {11, 5, 1, "REFERENTIE MATEN."});
    printColoured(display, {14, 5, 25, "GEMETEN MATEN."});

    for (int k = 1; k <= kMeasureCount; ++k) {
        const float reference = results.ReferenceSizes[k - 1];
        const float measured = results.MeasuredSizes[k - 1];
        const int row = 6 + k;
        printSize(display, row, 8, 11, reference);
        printSize(display, row, 23, 14, measured);
        switch (results.Verdicts[k - 1]) {
        case Verdict::TooLarge:
            printColoured(display, {12, row, 40, "Te groot."});
            break;
        case Verdict::TooSmall:
            printColoured(display, {12, row, 40, "Te klein."});
            break;
        case Verdict::Right:
            break;
        }
    }

    display.setTextColour(10);
    display.printAt(20, 5, "Aantal fout(en) : ");
    display.printNumber(results.ErrorCount, true);
    display.printAt(22, 5, "         Cijfer : ");
    display.printNumber(MeasuringMark(results), true);

    display.printAt(24, 35, "DRUK OP DE ");
    display.setTextColour(18);
    display.printText("SPATIEBALK ");
    display.setTextColour(10);
    display.printText("VOOR HET MENU.");

    display.waitForKey(kSpaceKey);
}
