/*
 * Prints through a TestDisplay and reads the result back from its screen, as cell codes and
 * colours or as row text. Rows and columns count from 1, while substr offsets into a row count
 * from 0. The tests follow the cursor, scrolling at the bottom row, text over drawn pixels, and
 * number and UTF-8 output.
 */
#include <gtest/gtest.h>

#include "display/screen_text.h"
#include "tests/display_test_support.h"

TEST(TextOutput, EndingTheLastWindowRowScrollsOneRow) {
    TestDisplay t;
    t.display.setTextWindow(1, 24);
    t.display.moveCursor(23, 1);
    t.display.printText("BOVEN", true);
    t.display.printText("ONDER", true);  // on row 24, the window's last: scrolls
    // One scroll moves BOVEN from row 23 to 22 and ONDER from 24 to 23; the cursor stays on the
    // emptied row 24.
    EXPECT_EQ(screenRow(t.display.screen(), 22).substr(0, 5), "BOVEN");
    EXPECT_EQ(screenRow(t.display.screen(), 23).substr(0, 5), "ONDER");
    EXPECT_EQ(screenRow(t.display.screen(), 24).substr(0, 5), "     ");
    EXPECT_EQ(t.display.cursorRow(), 24);
}

TEST(TextOutput, TextModeScrollsAndKeepsColours) {
    TestDisplay t(ScreenMode::Text);
    t.display.setTextColour(26, 1);
    t.display.moveCursor(25, 1);
    t.display.printText("A", true);
    EXPECT_EQ(t.display.screen().cell(24, 1).ch, 'A');
    EXPECT_EQ(t.display.screen().cell(24, 1).fg, 26);
    EXPECT_EQ(t.display.screen().cell(24, 1).bg, 1);
    EXPECT_EQ(t.display.screen().cell(25, 1).ch, ' ');
}

TEST(TextOutput, GraphicsTextReplacesTheWholeCell) {
    TestDisplay t;
    // The box is drawn first: text that only added ink would leave it showing, and the cells would
    // not read as expected.
    t.display.fillBox(Point{0, 0}, Point{15, 7});
    t.display.moveCursor(1, 1);
    t.display.printText("A ");
    EXPECT_EQ(readCell(t.display.screen(), 1, 1).shown, "A");
    EXPECT_EQ(readCell(t.display.screen(), 1, 2).shown, " ");
    EXPECT_EQ(t.display.cursorColumn(), 3);
}

TEST(TextOutput, UtfEightTextTakesOneCellACharacterAndReadsBack) {
    for (ScreenMode mode : {ScreenMode::Text, ScreenMode::HiRes}) {
        TestDisplay t(mode);
        if (mode == ScreenMode::Text) t.display.enterTextMode();
        t.display.printAt(1, 1, "Zo\xC3\xAB \xC4\xB0\xC5\x9F\xC5\x82.");
        // Eight characters in twelve bytes: starting at column 1, the cursor ends at 9.
        EXPECT_EQ(t.display.cursorColumn(), 9);
        EXPECT_EQ(readCell(t.display.screen(), 1, 3).code, 0xEB);
        // A character without a glyph is a blank cell to a reader, never a byte of its own.
        EXPECT_EQ(t.display.readText().rows[0], "Zo\xC3\xAB \xC4\xB0\xC5\x9F .");
    }
}

TEST(TextOutput, NumbersPrintInTheirForms) {
    TestDisplay t;
    t.display.moveCursor(3, 1);
    t.display.printNumber(0.5f);
    t.display.printFormatted("##.##", 24.85f);
    // 24.85 fills all five places of ##.##, so the space before it comes from printNumber, which
    // also drops the zero before the point.
    EXPECT_EQ(screenRow(t.display.screen(), 3).substr(0, 9), " .5 24.85");
}

TEST(TextOutput, PrintAtLeavesTheCursorAfterTheText) {
    TestDisplay t;
    t.display.printAt(3, 5, "MAAT");
    EXPECT_EQ(screenRow(t.display.screen(), 3).substr(4, 4), "MAAT");
    EXPECT_EQ(t.display.cursorRow(), 3);
    // Column 5 plus the four letters of MAAT.
    EXPECT_EQ(t.display.cursorColumn(), 9);
}

TEST(TextOutput, PrintAtOnTheLastRowScrollsOnlyWhenItEndsTheLine) {
    TestDisplay t(ScreenMode::Text);
    t.display.printAt(25, 1, "ONDER");
    EXPECT_EQ(screenRow(t.display.screen(), 25).substr(0, 5), "ONDER");
    // Overwrites the same row, then ends the line, which pushes the text up to row 24.
    t.display.printAt(25, 1, "ONDER", true);
    EXPECT_EQ(screenRow(t.display.screen(), 24).substr(0, 5), "ONDER");
    EXPECT_EQ(screenRow(t.display.screen(), 25).substr(0, 5), "     ");
}
