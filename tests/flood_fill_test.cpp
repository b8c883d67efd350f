#include <gtest/gtest.h>

#include "tests/display_test_support.h"

TEST(FloodFill, AllWhiteTileWithBorderZeroNeverChangesATwoColourPicture) {
    TestDisplay t;
    t.display.drawBox(Point{10, 10}, Point{100, 80});
    t.display.drawArc(Point{300, 100}, 60);
    t.display.fillBox(Point{400, 20}, Point{420, 40});
    const auto before = t.pixels();
    t.display.floodFill(Point{50, 50}, Tile{255}, 0);
    t.display.floodFill(Point{5, 5}, Tile{255}, 0);
    EXPECT_EQ(t.pixels(), before);
}

TEST(FloodFill, StartOnTheBorderDoesNothing) {
    TestDisplay t;
    t.display.drawBox(Point{10, 10}, Point{20, 20});
    const auto before = t.pixels();
    t.display.floodFill(Point{10, 15}, 1, 1);
    EXPECT_EQ(t.pixels(), before);
}

TEST(FloodFill, DoesNotLeakThroughADiagonalOutline) {
    TestDisplay t;
    // A diamond drawn with 8-connected diagonals: a 4-connected fill stays inside.
    t.display.runDrawCommands("bm50,20m70,40m50,60m30,40m50,20");
    t.display.floodFill(Point{50, 40}, 1, 1);
    EXPECT_EQ(t.at(50, 40), 1);
    EXPECT_EQ(t.at(30, 20), 0);
    EXPECT_EQ(t.at(70, 60), 0);
    EXPECT_EQ(t.at(0, 0), 0);
}

TEST(FloodFill, TileRowsFollowYModNAndXModEight) {
    TestDisplay t;
    t.display.drawBox(Point{3, 3}, Point{40, 20});
    t.display.floodFill(Point{10, 10}, Tile{0x80, 0x01}, 1);
    // Row y uses byte y mod 2: even rows light x mod 8 = 0, odd rows x mod 8 = 7.
    EXPECT_EQ(t.row(10, 8, 16), "#.......#");
    EXPECT_EQ(t.row(11, 8, 16), ".......#.");
}

TEST(FloodFill, RegionIsFoundBeforePainting) {
    TestDisplay t;
    t.display.drawBox(Point{0, 0}, Point{30, 10});
    // The checkerboard paints border-coloured pixels; the fill must still cover the box.
    t.display.floodFill(Point{5, 5}, Tile{170, 85}, 1);
    EXPECT_EQ(t.row(5, 1, 8), "#.#.#.#.");
    EXPECT_EQ(t.row(6, 1, 8), ".#.#.#.#");
    EXPECT_EQ(t.row(9, 21, 28), "#.#.#.#.");
    EXPECT_EQ(t.at(35, 5), 0);
}
