// The real window under a hostile pupil's hands, on an X server (a virtual one in CI). The
// bounds are generous: they tell a program that sleeps from one that spins or freezes,
// whatever else the machine is doing; the benchmark prints the figures themselves.
#include <gtest/gtest.h>

#include "bench/under_load.h"

namespace {
constexpr double kSeconds = 3;
// A spinning wait took a whole core; the sweep by itself takes a few per cent.
constexpr double kNearIdle = 0.25;
}  // namespace

TEST(WindowUnderLoad, KeysTypedAheadDuringTheSweepCostNoCpu) { EXPECT_LT(sweepCpuShare(30, kSeconds), kNearIdle); }

TEST(WindowUnderLoad, AKeyHeldDuringTheSweepCostsNoCpu) { EXPECT_LT(sweepCpuShareKeyHeld(kSeconds), kNearIdle); }

// With keys queued the program used to see the signal only between two sweeps, more than
// a second after it came.
TEST(WindowUnderLoad, SigtermEndsTheSweepAtOnce) { EXPECT_LT(secondsToEndOnSignal(), 0.5); }

// 200 presses used to freeze the window for seconds, one toggle after another.
TEST(WindowUnderLoad, PiledUpTogglesDoNotFreezeTheWindow) { EXPECT_LT(longestHoldUpWithToggles(200, kSeconds), 1.0); }

// A window of 32767x32767 used to end the program, out of memory; one grown and shrunk back
// used to keep its memory.
TEST(WindowUnderLoad, AHugeWindowKeepsMemoryBounded) {
    const ResizeMemory memory = memoryAcrossResize(32767, 32767);
    EXPECT_LT(memory.grown, memory.first + 300e6);
    EXPECT_LT(memory.shrunk, memory.first + 50e6);
}
