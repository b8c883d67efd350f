/*
 * Draws the recorded measures as a bar graph and holds the screen until the space bar. Each bar
 * comes from a reference size, a measured size and a verdict through DeviationBarOf, and hangs
 * from or stands on the zero line. The grid is drawn before the bars, so the bars lie over its
 * lines. Grid, bars and scale labels share one scale of 5 pixels per 0.01 mm and must change
 * together.
 */
#include "lesson_measuring/deviation_graph.h"

#include "display/colours.h"
#include "display/keys.h"
#include "display/placed_text.h"

namespace {

// The y of no deviation; y grows downwards, so a measure that is too large rises above it.
constexpr double kZeroLine = 60;

constexpr PlacedText kScaleLabels[] = {
    {2, 6, "0,10"}, {5, 6, "0,05"}, {8, 6, "0,00"}, {11, 5, "-0,05"}, {14, 5, "-0,10"}, {2, 2, "mm."},
};

void drawGrid(Display& display) {
    // Lines lie 0.01 mm apart. White marks 0.10 and 0.05 mm at either side of zero, and magenta
    // marks 0.02 mm: 10 pixels from 60 gives y 50 and 70.
    for (int y = 10; y <= 110; y += 5) {
        double extendLeft = 0;
        double extendRight = 0;
        int colour = kPaletteCyan;
        if (y == 10 || y == 35 || y == 85 || y == 110) {
            extendLeft = 5;
            colour = kPaletteWhite;
        } else if (y == 50 || y == 70) {
            colour = kPaletteMagenta;
        } else if (y == kZeroLine) {
            extendLeft = 15;
            extendRight = 15;
            colour = kPaletteWhite;
        }
        display.drawLine({87 - extendLeft, double(y)}, {290 + extendRight, double(y)}, colour);
    }
    display.printAt(15, 13, "1    3    5    7    9", true);
    // Eleven lines bound ten columns of 20 pixels, one for each bar.
    for (int x = 90; x <= 290; x += 20) display.drawLine({double(x), 10}, {double(x), 118}, kPaletteWhite);
    printTexts(display, kScaleLabels, true);
    // N draws a stroke and returns to its start, so both barbs leave from the arrow's tip; B moves
    // without drawing.
    display.runDrawCommands("BM10,20NM-4,+10NM+4,+10BD3D40");
    display.printAt(18, 30, "MAAT No:", true);
    display.runDrawCommands("BM290,128NM-10,-4NM-10,+4BL3L60");
}

void drawBars(Display& display, const MeasuringResults& results) {
    for (int k = 1; k <= kMeasureCount; ++k) {
        const DeviationBar bar =
            DeviationBarOf(results.ReferenceSizes[k - 1], results.MeasuredSizes[k - 1], results.Verdicts[k - 1]);
        // Leaves 2 pixels free beside the grid lines: bar 1 spans x 92 to 108 between the lines at
        // 90 and 110.
        const double left = 72 + 20 * k;
        display.fillBox({left, kZeroLine}, {left + 16, kZeroLine + bar.length}, bar.colour);
    }
}

// White letters take the colour through an AND with a block of it; black stays black.
void recolourLegendText(Display& display, int colour, Point at) {
    // The scratch block must be on an empty part of the screen, as it is blanked afterwards. It
    // starts at x 1 to spare the frame and ends at y 148, above the first legend box at 150.
    const Point scratchTopLeft{1, 140};
    const Point scratchBottomRight{115, 148};
    display.fillBox(scratchTopLeft, scratchBottomRight, colour);
    display.putImage(at, display.grabImage(scratchTopLeft, scratchBottomRight), PutAction::And);
    display.fillBox(scratchTopLeft, scratchBottomRight, kPaletteBackground);
}

void drawLegend(Display& display) {
    struct Sample {
        int colour;
        double y;
        double outlineRight;
    };
    constexpr Sample kSamples[] = {{kPaletteCyan, 150, 150}, {kPaletteMagenta, 166, 150}, {kPaletteWhite, 182, 265}};
    for (const Sample& s : kSamples) {
        display.fillBox({10, s.y}, {30, s.y + 10}, s.colour);
        display.drawBox({10, s.y}, {s.outlineRight, s.y + 10}, s.colour);
    }
    // Each text must be on the screen before it is recoloured, because the AND works on the pixels
    // already there.
    display.printAt(20, 6, "MAAT IS GOED.", true);
    recolourLegendText(display, kPaletteCyan, {33, 151});
    display.printAt(22, 6, "MAAT IS FOUT.", true);
    recolourLegendText(display, kPaletteMagenta, {33, 168});
    display.printAt(24, 6, "FOUT TE GROOT VOOR GRAFIEK !", true);

    display.fillBox({185, 150}, {286, 177}, kPaletteMagenta);
    display.printAt(20, 25, "DRUK SPATIE", true);
    display.printAt(21, 28, "VOOR", true);
    display.printAt(22, 26, "HOOFMENU.", true);
}

}  // namespace

DeviationBar DeviationBarOf(float reference, float measured, Verdict verdict) {
    // Single precision throughout: at exactly 0.10 mm the product lands just past 50, which
    // decides whether the bar is clipped.
    const float length = (reference - measured) * 500.0f;
    // Clipping is tested before the verdict, so a clipped bar is white whatever the verdict. Its
    // 52 pixels reach 2 past the outermost grid line.
    if (length > 50.1f) return {52.0f, kPaletteWhite};
    if (length < -50.0f) return {-52.0f, kPaletteWhite};
    return {length, verdict == Verdict::Right ? kPaletteCyan : kPaletteMagenta};
}

void ShowDeviationGraph(Display& display, const MeasuringResults& results) {
    display.enterMediumResMode();
    display.clearScreen();
    display.hideKeyLine();
    display.setTextColour(kBlack, kBlue);
    display.setTextWindow(1, 25);

    display.drawBox({0, 0}, {319, 199}, kPaletteCyan);
    drawGrid(display);
    drawBars(display, results);
    drawLegend(display);

    display.waitForKey(kSpaceKey);
}
