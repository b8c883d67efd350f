/*
 * Checks the display's clock and its key reading against a headless backend whose time and keys
 * the tests control. The clock tests set a time of day or advance it, then compare what the
 * display reports. Waits are measured with the backend's elapsed time. The key tests queue keys
 * and read them back through pollKey, which gives an empty string when no key is there and also
 * presents a changed picture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/display_test_support.h"

TEST(Clock, TimeTextAndHundredths) {
    TestDisplay t;
    t.backend.setTimeOfDay(9 * 3600 + 5 * 60 + 7.257);
    EXPECT_EQ(t.display.timeText(), "09:05:07");
    const double s = t.display.secondsSinceMidnight();
    // The clock is set to 32707.257 s, but the reported value must be a whole number of
    // hundredths. The 1e-6 keeps floor from dropping a whole hundredth when the product lands just
    // under an integer.
    EXPECT_DOUBLE_EQ(s * 100, std::floor(s * 100 + 1e-6));
}

TEST(Clock, TimeRandomDependsOnlyOnTheHundredth) {
    TestDisplay t;
    t.backend.setTimeOfDay(100.001);
    const double a = t.display.timeRandom();
    const double b = t.display.timeRandom();
    EXPECT_EQ(a, b);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 1);
    // From 100.001 to 100.011 crosses one hundredth boundary, with room on both sides for
    // floating-point error.
    t.backend.advance(0.01);
    EXPECT_NE(t.display.timeRandom(), a);
}

TEST(Clock, WaitsEndAcrossMidnight) {
    TestDisplay t;
    // The wait starts 0.1 s before midnight and ends 0.1 s after it. The time of day falls back to
    // zero in between, so an end time compared with it directly would never be reached.
    t.backend.setTimeOfDay(24 * 3600 - 0.1);
    const double start = t.backend.elapsed();
    t.display.waitSeconds(0.2);
    EXPECT_GE(t.backend.elapsed() - start, 0.2);
    EXPECT_LT(t.backend.elapsed() - start, 0.3);
}

TEST(Keys, AnEmptyPollPresentsAChangedFrameAndIdles) {
    TestDisplay t;
    t.display.setPixel(Point{1, 1});
    const double start = t.backend.elapsed();
    EXPECT_EQ(t.display.pollKey(), "");
    EXPECT_EQ(t.backend.presents(), 1);
    EXPECT_GT(t.backend.elapsed() - start, 0.002);
    // A full second passes, so the unchanged count cannot be due to the polls following each other
    // too closely.
    t.backend.advance(1);
    EXPECT_EQ(t.display.pollKey(), "");
    EXPECT_EQ(t.backend.presents(), 1);  // nothing changed: no new frame
    // The length is given because the key starts with a zero byte; without it the string would be
    // empty.
    t.backend.queueKey(std::string("\0H", 2));
    EXPECT_EQ(t.display.pollKey(), std::string("\0H", 2));
}

TEST(Keys, GraphicsModesFailWithoutGraphics) {
    // Built by hand because TestDisplay always makes a backend with the default argument.
    HeadlessBackend backend(false);
    Display display(backend);
    EXPECT_THROW(display.enterMediumResMode(), DisplayError);
    EXPECT_THROW(display.enterHiResMode(), DisplayError);
    EXPECT_NO_THROW(display.enterTextMode());
}

// More keys than the type-ahead holds: each waits for room, none is lost, none reordered,
// and the program never finds the queue empty in between.
TEST(Keys, TypedKeysWaitForRoomAndAllArriveInOrder) {
    TestDisplay t;
    int emptyPolls = 0;
    t.backend.onEmptyPoll = [&] { ++emptyPolls; };
    std::string typed;
    // Forty keys run A to Z and then A to N, so neighbours differ and a swap or a loss shows.
    for (int i = 0; i < 40; ++i) typed += static_cast<char>('A' + i % 26);
    for (char c : typed) t.backend.queueKey(std::string(1, c));
    std::string read;
    while (t.backend.hasKeys()) read += t.display.pollKey();
    EXPECT_EQ(read, typed);
    EXPECT_EQ(emptyPolls, 0);
}

// A timed wait lasts its time with keys typed ahead, and leaves them for the next read.
TEST(Keys, TimedWaitSleepsThroughTypeAhead) {
    TestDisplay t;
    for (int i = 0; i < 30; ++i) t.backend.queueKey("x");
    const double start = t.backend.elapsed();
    t.display.waitSeconds(1.3);
    EXPECT_GE(t.backend.elapsed() - start, 1.3);
    EXPECT_LT(t.backend.elapsed() - start, 1.4);
    // The count stops at the first poll that gives no "x", which is the empty one after the
    // thirtieth key.
    int left = 0;
    while (t.display.pollKey() == "x") ++left;
    EXPECT_EQ(left, 30);
}
