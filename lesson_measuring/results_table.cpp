#include "lesson_measuring/results_table.h"

#include "lesson_measuring/tolerance.h"

namespace {

void printAt(Display& display, int row, int column, int colour, const std::string& text,
             bool endLine = true) {
    display.setTextColour(colour);
    display.moveCursor(row, column);
    display.printText(text, endLine);
}

void printSize(Display& display, int row, int column, int colour, float size) {
    display.setTextColour(colour);
    display.moveCursor(row, column);
    display.printFormatted("###.##", size);
    display.printText(" mm.");
}

}  // namespace

void ShowResultsTable(Display& display, const MeasuringResults& results) {
    display.enterTextMode();
    printAt(display, 1, 5, 10, "Resultaten meetoefening met schroefmaat.");
    printAt(display, 5, 1, 11, "REFERENTIE MATEN.");
    printAt(display, 5, 25, 14, "GEMETEN MATEN.");

    for (int k = 1; k <= kMeasureCount; ++k) {
        const float reference = results.ReferenceSizes[k - 1];
        const float measured = results.MeasuredSizes[k - 1];
        const int row = 6 + k;
        printSize(display, row, 8, 11, reference);
        printSize(display, row, 23, 14, measured);
        switch (JudgeMeasure(measured, reference)) {
        case Verdict::TooLarge:
            printAt(display, row, 40, 12, "Te groot.");
            break;
        case Verdict::TooSmall:
            printAt(display, row, 40, 12, "Te klein.");
            break;
        case Verdict::Right:
            break;
        }
    }

    display.setTextColour(10);
    display.moveCursor(20, 5);
    display.printText("Aantal fout(en) : ");
    display.printNumber(results.ErrorCount, true);
    display.moveCursor(22, 5);
    display.printText("         Cijfer : ");
    display.printNumber(10 - results.ErrorCount, true);

    printAt(display, 24, 35, 10, "DRUK OP DE ", false);
    display.setTextColour(18);
    display.printText("SPATIEBALK ");
    display.setTextColour(10);
    display.printText("VOOR HET MENU.");

    while (display.pollKey() != " ") {
    }
}
