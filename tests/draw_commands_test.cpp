/*
 * Runs strings of draw commands and checks the pixels they light and where the current point ends.
 * Each move starts from the point the previous one left, b moves without drawing and n returns to
 * the start afterwards. The point and the colour carry over from one call to the next until the
 * screen mode is switched.
 */
#include <gtest/gtest.h>

#include "tests/display_test_support.h"

TEST(DrawCommands, DashDotFromTheCurrentPoint) {
    TestDisplay t;
    t.display.setPixel(Point{10, 50});
    // From x = 10, r30 lights 10 to 40, which is 31 pixels because both ends count. br4 moves to
    // 44 and leaves 41 to 43 dark, r4 lights 44 to 48, and the last br4 ends at 52.
    t.display.runDrawCommands("r30br4r4br4");
    EXPECT_EQ(t.row(50, 9, 50), "." + std::string(31, '#') + "..." + "#####" + "..");
    EXPECT_EQ(t.display.currentPoint().x, 52);
}

TEST(DrawCommands, MovesPrefixesAndColour) {
    struct Case {
        const char* commands;
        int x, y;          // where the current point ends
        int litX, litY;    // a pixel that must be drawn
        int darkX, darkY;  // a pixel that must stay dark
    };
    // The end point and the dark pixel rule out wrong readings. In the third row, for example,
    // without n the r3 would start at (10,15) and end at (13,15) instead of (13,10).
    const Case cases[] = {
        {"bm10,10r5", 15, 10, 12, 10, 9, 10},         // absolute move without drawing
        {"BM10,10M+8,+3", 18, 13, 18, 13, 5, 5},      // relative when x has a sign
        {"bm10,10nd5r3", 13, 10, 10, 15, 10, 16},     // n: the point returns after d5
        {"bm10,10m20,20", 20, 20, 15, 15, 5, 5},      // absolute draw
        {"BM50,50U5L5D5R5", 50, 50, 45, 45, 47, 47},  // upper case, a closed square
        {"bm5,5c0r10bm5,7c1r3", 8, 7, 6, 7, 6, 5},    // c0 draws black
    };
    for (const Case& c : cases) {
        TestDisplay t;
        t.display.runDrawCommands(c.commands);
        EXPECT_EQ(t.display.currentPoint().x, c.x) << c.commands;
        EXPECT_EQ(t.display.currentPoint().y, c.y) << c.commands;
        EXPECT_EQ(t.at(c.litX, c.litY), 1) << c.commands;
        EXPECT_EQ(t.at(c.darkX, c.darkY), 0) << c.commands;
    }
}

TEST(DrawCommands, TheButtonBevelEndsOnTheOutlineCorner) {
    TestDisplay t;
    // The path goes from (614,110) to (622,113), down to (622,133), out to (614,130) and back
    // because of N, left to (533,133), and ends at (525,130).
    t.display.runDrawCommands("BM614,110M+8,+3D20NM-8,-3L89M-8,-3");
    EXPECT_EQ(t.display.currentPoint().x, 525);
    EXPECT_EQ(t.display.currentPoint().y, 130);
    EXPECT_EQ(t.at(622, 133), 1);
    EXPECT_EQ(t.at(614, 130), 1);
    EXPECT_EQ(t.at(533, 133), 1);
}

TEST(DrawCommands, AnyBytesStayOnTheScreen) {
    TestDisplay t;
    // The length is passed because the text contains a zero byte, where the string would otherwise
    // end.
    const std::string junk = std::string("m99999999,-99999999 r99999 \0\xff q bnbn c7 u", 42) + "m+32767,+32767d";
    t.display.runDrawCommands(junk);
    const Point p = t.display.currentPoint();
    EXPECT_LE(std::abs(p.x), 32767);
    EXPECT_LE(std::abs(p.y), 32767);
}

TEST(DrawCommands, AColourLastsUntilTheNextModeSwitch) {
    TestDisplay t;
    t.display.runDrawCommands("c0bm10,10");
    // This second call names no colour, so it still draws in the black set by the first.
    t.display.runDrawCommands("r5");
    EXPECT_EQ(t.at(12, 10), 0);
    t.display.enterMediumResMode();
    // Half of the 320-pixel width: the mode switch puts the current point back in the middle as
    // well as resetting the colour.
    EXPECT_EQ(t.display.currentPoint().x, 160);
    t.display.runDrawCommands("bm10,10r5");
    EXPECT_EQ(t.at(12, 10), 3);
}
