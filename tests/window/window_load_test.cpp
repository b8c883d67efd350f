// The real window under a hostile pupil's hands, on an X server (a virtual one in CI). The
// tests count what the program does (waits, wake-ups, window changes), never how long it
// took, so a loaded machine cannot make them fail; the benchmark measures the times.
#include <gtest/gtest.h>

#include "tests/support/under_load.h"

namespace {
constexpr double kSeconds = 2;
}  // namespace

// Keys typed ahead used to end every wait at once, so the sweep spun on the processor.
TEST(WindowUnderLoad, KeysTypedAheadDoNotCutAWaitShort) { EXPECT_GE(waitWithKeysTypedAhead(5, 0.05), 0.05); }

TEST(WindowUnderLoad, KeysTypedAheadDuringTheSweepWakeNoWait) {
    const SweepRun run = sweepWithKeysTyped(30, kSeconds);
    EXPECT_TRUE(run.onPageAtEnd);
    EXPECT_GT(run.waits, 0);
    EXPECT_EQ(run.earlyWakes, 0);
}

// A held key may wake the program once per key it delivers, not once per wait.
TEST(WindowUnderLoad, AKeyHeldDuringTheSweepWakesItOnlyForItsKeys) {
    const SweepRun run = sweepWithKeyHeld(kSeconds);
    EXPECT_TRUE(run.onPageAtEnd);
    EXPECT_GT(run.keysGiven, 0);
    EXPECT_LE(run.earlyWakes, run.keysGiven);
}

// With keys queued the program used to see the signal only after the sweep, many waits on.
// The run's own end comes only after a long time, so that a deaf program cannot hang.
TEST(WindowUnderLoad, SigtermDuringTheSweepEndsTheProgramAtItsNextWait) {
    const SignalledSweep run = signalDuringSweep(30);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.waitsAfterSignal, 0);
    EXPECT_TRUE(run.onPageAtEnd);
}

// 200 presses used to be carried out one after another, freezing the window for seconds.
// An even number is carried out as none: the window never leaves the full screen; an odd
// one as one toggle: it takes its windowed size, at most once more as it settles.
TEST(WindowUnderLoad, PiledUpTogglesAreCarriedOutAsOne) {
    struct Case {
        int presses;
        bool fullScreen;
        int leastWindowedSizes;
        int mostWindowedSizes;
    };
    for (const Case& c : {Case{200, true, 0, 0}, Case{201, false, 1, 2}}) {
        SCOPED_TRACE(c.presses);
        const ToggleBurst burst = f11Burst(c.presses);
        ASSERT_GE(burst.windowedSizes, 0) << "the presses were never made";
        EXPECT_EQ(burst.fullScreen, c.fullScreen);
        EXPECT_GE(burst.windowedSizes, c.leastWindowedSizes);
        EXPECT_LE(burst.windowedSizes, c.mostWindowedSizes);
    }
}

// A window of 32767x32767 used to end the program, out of memory; one grown and shrunk back
// used to keep its memory.
TEST(WindowUnderLoad, AHugeWindowKeepsMemoryBounded) {
    const ResizeMemory memory = memoryAcrossResize(32767, 32767);
    ASSERT_GT(memory.shrunk, 0) << "the window never came back to its first size";
    EXPECT_LT(memory.grown, memory.first + 300e6);
    EXPECT_LT(memory.shrunk, memory.first + 50e6);
}
