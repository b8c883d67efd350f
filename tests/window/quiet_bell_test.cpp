// The bell on a machine without a sound card: silent, and silent on standard error too.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/backend/sdl/sdl_bell.h"

// The sound library used to write a dozen lines for every device it tried; only ours may
// reach standard error.
TEST(QuietBell, NoSoundCardWritesNothingButOurOwnLines) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // No such card, also on a machine that has one.
    setenv("ALSA_CARD", "schroefmaat-geen-kaart", 1);
    // Captures the descriptor itself, so the sound library's own writes are caught too.
    testing::internal::CaptureStderr();
    ASSERT_EQ(SDL_Init(0), 0);
    {
        SdlBell bell;
        for (int i = 0; i < 20; ++i) bell.ring();
    }
    SDL_Quit();
    std::fprintf(stderr, "schroefmaat: eigen regel\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "schroefmaat: eigen regel\n");
}
