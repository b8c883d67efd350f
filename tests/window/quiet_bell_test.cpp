// The bell on a machine without a sound card: silent, and silent on standard error too.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "display/backend/sdl/sdl_bell.h"

// The sound library used to write a dozen lines for every device it tried; only ours may
// reach standard error.
TEST(QuietBell, NoSoundCardWritesNothingButOurOwnLines) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // No such card, also on a machine that has one.
    setenv("ALSA_CARD", "schroefmaat-geen-kaart", 1);
    char path[] = "/tmp/schroefmaat-bell-XXXXXX";
    const int captured = mkstemp(path);
    ASSERT_GE(captured, 0);
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    dup2(captured, STDERR_FILENO);

    ASSERT_EQ(SDL_Init(0), 0);
    {
        SdlBell bell;
        for (int i = 0; i < 20; ++i) bell.ring();
    }
    SDL_Quit();
    std::fprintf(stderr, "schroefmaat: eigen regel\n");
    std::fflush(stderr);

    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(captured);
    std::ifstream file(path);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    unlink(path);
    EXPECT_EQ(written, "schroefmaat: eigen regel\n");
}
