/*
 * Checks how keys, presses and wheel turns reach the program, through the general poll and through
 * the key waits, which accept a press in place of a key. Events are queued on a headless backend
 * and read back in the order the display hands them out. The last two tests turn pixels into text
 * cells of 8 by 8 and so into menu choices and hit areas.
 */
#include <gtest/gtest.h>

#include "display/keys.h"
#include "display/menu_choice.h"
#include "tests/display_test_support.h"

TEST(PointerInput, KeysComeFirstAndPressesOffTheScreenAreNothing) {
    TestDisplay t(ScreenMode::MediumRes);
    t.backend.queuePress(400, 10);  // a 640-wide frame's pixel after the switch to 320x200
    t.backend.queueWheel(0);
    t.backend.queuePress(319, 199);
    t.backend.queueWheel(-3);
    t.backend.queueKey(kSpaceKey);
    EXPECT_EQ(t.display.pollInput().key, kSpaceKey);
    // The press beyond the 320 columns and the wheel turn of 0 each use up a poll and yield
    // nothing; only then comes the press at 319,199, in row 199 / 8 + 1 = 25.
    EXPECT_FALSE(t.display.pollInput().press);
    EXPECT_FALSE(t.display.pollInput().press);
    const Input press = t.display.pollInput();
    ASSERT_TRUE(press.press);
    EXPECT_EQ(press.press->x, 319);
    EXPECT_EQ(press.press->row(), 25);
    EXPECT_EQ(press.press->column(), 40);
    const Input wheel = t.display.pollInput();
    EXPECT_EQ(wheel.wheel, -3);
    EXPECT_EQ(wheel.repeats(), 3);
    EXPECT_TRUE(wheel.key.empty());
}

TEST(PointerInput, AStormOfPressesKeepsOnlyAFew) {
    TestDisplay t;
    for (int i = 0; i < 1000; ++i) t.backend.queuePress(i % 640, 5);
    int presses = 0;
    while (t.display.pollInput().press) ++presses;
    EXPECT_EQ(presses, static_cast<int>(kPointerEventsKept));
}

TEST(PointerInput, KeyWaitsTakeAPressAnywhereAndPollKeyDropsIt) {
    TestDisplay t;
    t.backend.queuePress(5, 5);
    t.backend.queueKey("x");
    EXPECT_EQ(t.display.pollKey(), "x");
    EXPECT_EQ(t.display.pollKey(), "");  // the press went by
    t.backend.queueWheel(2);
    t.backend.queuePress(639, 199);
    // The press is already queued, so the wait must end before the queue is found empty, though
    // another key was asked for.
    t.backend.onEmptyPoll = [] { FAIL() << "the press did not end the wait"; };
    t.display.waitForKey(kReturnKey);
    t.backend.queuePress(0, 0);
    EXPECT_EQ(t.display.waitForAnyKey(), "");
}

TEST(PointerInput, MenuLinesAreTheirChoices) {
    const auto pressAt = [](int x, int y) { return Input{"", Press{x, y}, 0}; };
    // Row 96 / 8 + 1 = 13 is first in the list and gives choice 1; 135 / 8 + 1 = 17 is third.
    EXPECT_EQ(menuKey(pressAt(0, 96), {13, 15, 17}), "1");
    EXPECT_EQ(menuKey(pressAt(639, 135), {13, 15, 17}), "3");
    EXPECT_EQ(menuKey(pressAt(300, 104), {13, 15, 17}), "");  // row 14, between two choices
    EXPECT_EQ(menuKey(Input{"7", std::nullopt, 0}, {13, 15, 17}), "7");
}

TEST(PointerInput, TextCellsCoverWholeCells) {
    // Row 24, columns 2 to 3: x 8 to 23 and y 184 to 191, ends included.
    const HitBox area = textCells(24, 2, 24, 3);
    EXPECT_TRUE(area.contains(Press{8, 184}.point()));
    EXPECT_TRUE(area.contains(Press{23, 191}.point()));
    EXPECT_FALSE(area.contains(Press{24, 191}.point()));
    EXPECT_FALSE(area.contains(Press{8, 183}.point()));
    EXPECT_FALSE(HitBox{}.contains(Press{0, 0}.point()));
}
