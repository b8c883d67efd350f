/*
 * Checks where the display puts text and how its key waits treat the keys they get. Keys go in
 * through the backend's queue, and a hook run at an empty poll supplies one while a wait is
 * already under way. Results are read back as screen rows, the cursor position or the keys still
 * queued.
 */
#include <gtest/gtest.h>

#include "display/keys.h"
#include "tests/display_test_support.h"
#include "tools/replay/screen_text.h"

TEST(PageHelpers, PrintAtLeavesTheCursorAfterTheText) {
    TestDisplay t;
    t.display.printAt(3, 5, "MAAT");
    // Columns count from 1 and string positions from 0, so column 5 is index 4; four letters on,
    // the cursor stands at column 9.
    EXPECT_EQ(screenRow(t.display.screen(), 3).substr(4, 4), "MAAT");
    EXPECT_EQ(t.display.cursorRow(), 3);
    EXPECT_EQ(t.display.cursorColumn(), 9);
}

TEST(PageHelpers, PrintAtOnTheLastRowScrollsOnlyWhenItEndsTheLine) {
    TestDisplay t(ScreenMode::Text);
    t.display.printAt(25, 1, "ONDER");
    EXPECT_EQ(screenRow(t.display.screen(), 25).substr(0, 5), "ONDER");
    t.display.printAt(25, 1, "ONDER", true);
    EXPECT_EQ(screenRow(t.display.screen(), 24).substr(0, 5), "ONDER");
    EXPECT_EQ(screenRow(t.display.screen(), 25).substr(0, 5), "     ");
}

TEST(PageHelpers, WaitForKeyReadsAndDropsEveryOtherKey) {
    TestDisplay t;
    // The length is given because a plain literal would stop at the zero byte.
    for (const std::string& key : {std::string("a"), kReturnKey, std::string("\0H", 2), kSpaceKey, std::string("b")})
        t.backend.queueKey(key);
    t.display.waitForKey(kSpaceKey);
    EXPECT_EQ(t.display.pollKey(), "b");
}

TEST(PageHelpers, WaitForKeyIdlesUntilTheKeyComes) {
    TestDisplay t;
    int emptyPolls = 0;
    t.backend.onEmptyPoll = [&] {
        // The third empty poll queues the key and must be the last; a fourth would mean the wait
        // missed it.
        if (++emptyPolls == 3) t.backend.queueKey(kReturnKey);
    };
    const double start = t.backend.elapsed();
    t.display.waitForKey(kReturnKey);
    EXPECT_EQ(emptyPolls, 3);
    EXPECT_GT(t.backend.elapsed() - start, 0.002);
}

TEST(PageHelpers, WaitForAnyKeyReturnsTheFirstKeyAfterIdling) {
    TestDisplay t;
    int emptyPolls = 0;
    t.backend.onEmptyPoll = [&] {
        if (++emptyPolls == 2) t.backend.queueKey(std::string("\0H", 2));
    };
    EXPECT_EQ(t.display.waitForAnyKey(), std::string("\0H", 2));
    EXPECT_EQ(emptyPolls, 2);
}
