/*
 * Prints finished results without judging anything: sizes, verdicts and error count are read from
 * the results as they stand, and the mark comes from MeasuringMark. The width check and the table
 * share ResultsTableForm and the column constants, so a size is tested in the form in which it is
 * printed.
 */
#include "lesson_measuring/results_table.h"

#include "display/colours.h"
#include "display/keys.h"
#include "display/number_forms.h"
#include "display/placed_text.h"

namespace {

constexpr int kReferenceColumn = 8;
constexpr int kMeasuredColumn = 23;
constexpr const char* kUnit = " mm.";

void printSize(Display& display, int row, int column, int colour, float size) {
    display.setTextColour(colour);
    display.moveCursor(row, column);
    display.printText(ResultsTableForm(size));
    display.printText(kUnit);
}

}  // namespace

std::string ResultsTableForm(float size) { return maskedNumberForm("###.##", size); }

bool FitsReferenceColumn(float size) {
    // Columns 8 to 22 give 15 characters; " mm." takes 4, leaving 11 for the number. "###.##"
    // needs 6, so only the wider "%" form can fail.
    const std::size_t room = kMeasuredColumn - kReferenceColumn;
    return ResultsTableForm(size).size() + std::string(kUnit).size() <= room;
}

void ShowResultsTable(Display& display, const MeasuringResults& results) {
    display.enterTextMode();
    printPlaced(display, {1, 5, "Resultaten meetoefening met schroefmaat.", kLightGreen}, true);
    printPlaced(display, {5, 1, "REFERENTIE MATEN.", kLightCyan}, true);
    printPlaced(display, {5, 25, "GEMETEN MATEN.", kYellow}, true);

    for (int k = 1; k <= kMeasureCount; ++k) {
        const float reference = results.ReferenceSizes[k - 1];
        const float measured = results.MeasuredSizes[k - 1];
        // Measure 1 stands on row 7, below the headings on row 5.
        const int row = 6 + k;
        printSize(display, row, kReferenceColumn, kLightCyan, reference);
        printSize(display, row, kMeasuredColumn, kYellow, measured);
        switch (results.Verdicts[k - 1]) {
        case Verdict::TooLarge: printPlaced(display, {row, 40, "Te groot.", kLightRed}, true); break;
        case Verdict::TooSmall: printPlaced(display, {row, 40, "Te klein.", kLightRed}, true); break;
        // A right measure leaves column 40 empty.
        case Verdict::Right: break;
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
    // Ends the blinking, which would otherwise carry on into the rest of the prompt.
    display.setTextColour(kLightGreen);
    display.printText("VOOR HET MENU.");

    display.waitForKey(kSpaceKey);
}
