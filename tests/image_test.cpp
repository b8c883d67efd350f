/*
 * Checks grabbing a rectangle of the screen as an image and putting it back with the different
 * actions. The tests draw something, grab it between two corners that both belong to the image,
 * put it elsewhere and compare pixels. A rectangle that does not fit on the screen is refused with
 * DisplayError.
 */
#include <gtest/gtest.h>

#include "tests/display_test_support.h"

TEST(Images, XorPutTwiceRestoresTheScreen) {
    TestDisplay t;
    t.display.runDrawCommands("bm10,10d10r1u10r1d10r1u10r18d1l19m40,25u1m11,10");
    const Image arrow = t.display.grabImage(Point{10, 10}, Point{40, 25});
    // Both corners count: 40 - 10 + 1 = 31 wide and 25 - 10 + 1 = 16 high.
    EXPECT_EQ(arrow.width, 31);
    EXPECT_EQ(arrow.height, 16);
    t.display.drawArc(Point{300, 100}, 40);
    const auto before = t.pixels();
    t.display.putImage(Point{290, 95}, arrow, PutAction::Xor);
    // Shows that the first put had an effect; otherwise the restored picture would prove nothing.
    EXPECT_NE(t.pixels(), before);
    t.display.putImage(Point{290, 95}, arrow, PutAction::Xor);
    EXPECT_EQ(t.pixels(), before);
}

TEST(Images, CopyAndInvertedCopy) {
    TestDisplay t;
    t.display.setPixel(Point{0, 0});
    const Image image = t.display.grabImage(Point{0, 0}, Point{1, 0});
    t.display.putImage(Point{10, 10}, image, PutAction::InvertedCopy);
    EXPECT_EQ(t.row(10, 10, 11), ".#");
    t.display.putImage(Point{10, 10}, image, PutAction::Copy);
    EXPECT_EQ(t.row(10, 10, 11), "#.");
}

TEST(Images, AndRecoloursWhiteLettersInFourColours) {
    TestDisplay t(ScreenMode::MediumRes);
    // Row 20, column 6 puts the text at x = 40, y = 152 with cells of 8 by 8, which is the area
    // the loops below examine.
    t.display.moveCursor(20, 6);
    t.display.printText("MAAT");
    t.display.fillBox(Point{1, 140}, Point{115, 148}, 1);
    const Image cyan = t.display.grabImage(Point{1, 140}, Point{115, 148});
    // And keeps the bits that both have: white 3 with cyan 1 gives 1, and background 0 stays 0.
    t.display.putImage(Point{33, 151}, cyan, PutAction::And);
    int cyanPixels = 0;
    for (int y = 152; y < 160; ++y)
        for (int x = 40; x < 72; ++x) {
            EXPECT_TRUE(t.at(x, y) == 0 || t.at(x, y) == 1);
            cyanPixels += t.at(x, y) == 1;
        }
    // Guards against the letters being wiped out, which the check for 0 or 1 alone would accept.
    EXPECT_GT(cyanPixels, 20);
}

TEST(Images, OffTheScreenFails) {
    TestDisplay t;
    // The last column is 639, so a corner at x = 640 is one too far.
    EXPECT_THROW(t.display.grabImage(Point{600, 190}, Point{640, 195}), DisplayError);
    const Image image = t.display.grabImage(Point{0, 0}, Point{9, 9});
    EXPECT_THROW(t.display.putImage(Point{635, 0}, image, PutAction::Copy), DisplayError);
    // Ten pixels from (630,190) end at (639,199), an exact fit in the corner.
    EXPECT_NO_THROW(t.display.putImage(Point{630, 190}, image, PutAction::Copy));
    TestDisplay text(ScreenMode::Text);
    EXPECT_THROW(text.display.setPixel(Point{1, 1}), DisplayError);
}
