/*
 * Checks the conversion of a screen into RGBA pixels, and when a changed screen leads to a new
 * frame. Text with blinking cells is converted in both blink phases and compared with an in-place
 * redraw. The graphics tests read colours straight from the frame bytes or count the frames the
 * backend was given.
 */
#include <gtest/gtest.h>

#include "display/frame_conversion.h"
#include "tests/display_test_support.h"

TEST(FrameConversion, BlinkPhaseRedrawEqualsAFreshConversion) {
    TestDisplay t(ScreenMode::Text);
    t.display.setTextColour(14, 1);
    t.display.printAt(2, 10, "Vast");
    t.display.setTextColour(26, 0);
    t.display.printAt(23, 50, "Druk 1, 2, 3 of 4.");
    const Screen& screen = t.display.screen();
    Frame frame = convertToFrame(screen, true);
    // The same frame is switched off and on again, so a cell left behind by either redraw would
    // differ from the fresh conversion.
    redrawBlinkingCells(frame, screen, false);
    EXPECT_EQ(frame.rgba, convertToFrame(screen, false).rgba);
    redrawBlinkingCells(frame, screen, true);
    EXPECT_EQ(frame.rgba, convertToFrame(screen, true).rgba);
    // Without a visible difference between the phases, the equalities above would hold even if the
    // redraw did nothing.
    EXPECT_NE(convertToFrame(screen, true).rgba, convertToFrame(screen, false).rgba);
}

TEST(FrameConversion, PaletteColours) {
    TestDisplay hires;
    hires.display.setPixel(Point{0, 0});
    const Frame white = convertToFrame(hires.display.screen(), true);
    EXPECT_EQ(white.width, 640);
    // Eight bytes are two pixels: the lit one in white and its dark neighbour in black, both with
    // full alpha.
    EXPECT_EQ((std::vector<std::uint8_t>(white.rgba.begin(), white.rgba.begin() + 8)),
              (std::vector<std::uint8_t>{255, 255, 255, 255, 0, 0, 0, 255}));

    TestDisplay medres(ScreenMode::MediumRes);
    // Colour c goes to x = c, so x = 0 stays background and the first four pixels show colours 0
    // to 3.
    for (int c = 1; c <= 3; ++c) medres.display.setPixel(Point{double(c), 0}, c);
    const Frame four = convertToFrame(medres.display.screen(), true);
    EXPECT_EQ(four.width, 320);
    const std::uint32_t expected[] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
    for (int c = 0; c <= 3; ++c) {
        // Four bytes per pixel: colour 2 starts at byte 8, where FF, 55, FF combine to 0xFF55FF.
        const std::uint8_t* p = &four.rgba[static_cast<size_t>(c) * 4];
        EXPECT_EQ(std::uint32_t(p[0] << 16 | p[1] << 8 | p[2]), expected[c]) << c;
    }
}

TEST(FrameConversion, RedrawingTheSamePictureAsksForNoNewFrame) {
    TestDisplay t;
    t.display.fillBox(Point{10, 10}, Point{20, 20});
    // Presents the first box, so that the count taken next is a baseline with nothing pending.
    t.display.pollKey();
    const int presents = t.backend.presents();
    t.backend.advance(1);
    t.display.fillBox(Point{10, 10}, Point{20, 20});
    // A space printed where the screen is already blank changes no pixel either.
    t.display.printAt(1, 1, " ");
    EXPECT_FALSE(t.display.screen().changed);
    t.display.pollKey();
    EXPECT_EQ(t.backend.presents(), presents);
    t.display.setPixel(Point{30, 30});
    t.backend.advance(1);
    t.display.pollKey();
    EXPECT_EQ(t.backend.presents(), presents + 1);
}
