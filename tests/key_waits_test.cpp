/*
 * Checks the two blocking key waits: one for a particular key, which drops whatever comes before
 * it, and one for any key. The empty-poll hook supplies a key after a few empty polls, so the
 * waits must keep polling.
 */
#include <gtest/gtest.h>

#include "display/keys.h"
#include "tests/display_test_support.h"

TEST(KeyWaits, WaitForKeyReadsAndDropsEveryOtherKey) {
    TestDisplay t;
    // The first three keys are dropped, the space ends the wait and "b" must still be queued.
    for (const std::string& key : {std::string("a"), kReturnKey, std::string("\0H", 2), kSpaceKey, std::string("b")})
        t.backend.queueKey(key);
    t.display.waitForKey(kSpaceKey);
    EXPECT_EQ(t.display.pollKey(), "b");
}

TEST(KeyWaits, WaitForKeyIdlesUntilTheKeyComes) {
    TestDisplay t;
    int emptyPolls = 0;
    t.backend.onEmptyPoll = [&] {
        // Queued during the third empty poll, so the next poll finds it and the count stays at 3.
        if (++emptyPolls == 3) t.backend.queueKey(kReturnKey);
    };
    const double start = t.backend.elapsed();
    t.display.waitForKey(kReturnKey);
    EXPECT_EQ(emptyPolls, 3);
    EXPECT_GT(t.backend.elapsed() - start, 0.002);
}

TEST(KeyWaits, WaitForAnyKeyReturnsTheFirstKeyAfterIdling) {
    TestDisplay t;
    int emptyPolls = 0;
    t.backend.onEmptyPoll = [&] {
        if (++emptyPolls == 2) t.backend.queueKey(std::string("\0H", 2));
    };
    EXPECT_EQ(t.display.waitForAnyKey(), std::string("\0H", 2));
    EXPECT_EQ(emptyPolls, 2);
}
