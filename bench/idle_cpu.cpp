/*
 * Measures the share of a core spent while waiting, for the program, for a bare window and for a
 * bare window with a blinking row. Each run settles first, then divides the growth of cpuSeconds
 * by that of wallSeconds: 0.02 s of work over 2 s gives 0.01. The program's run is steered from
 * the hook before its key polls, which takes the start values and sets the time at which the run
 * ends.
 */
#include "bench/idle_cpu.h"

#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "bench/bare_sdl_window.h"
#include "bench/bare_surface_window.h"
#include "display/backend/sdl/sdl_backend.h"
#include "display/idle_rule.h"
#include "tests/support/clocks.h"
#include "tests/support/watched_backend.h"

namespace {
// Long enough for the start and the keys' screen to be drawn and shown.
constexpr double kSettleSeconds = 1.0;
// The menu's blinking prompt stands on its 23rd row.
constexpr int kBlinkingRow = 22;

// Blinks the row, each phase on time, handling events in between, for this long.
void blinkFor(BareSurfaceWindow& window, double seconds) {
    const double end = wallSeconds() + seconds;
    for (double now = wallSeconds(); now < end; now = wallSeconds()) {
        // The phase comes from the clock and not from a count of turns, so one late wake-up does
        // not delay the changes after it.
        const double phase = std::floor(now / kBlinkHalfPeriod);
        window.paintRow(kBlinkingRow, static_cast<long>(phase) % 2 == 0);
        const double next = std::min(end, (phase + 1) * kBlinkHalfPeriod);
        for (double left = next - now; left > 0; left = next - wallSeconds()) {
            SDL_Event event;
            // Rounded up, since 0.4 ms left would otherwise give a timeout of 0 and the loop would
            // spin, adding to the load being measured.
            SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000)));
        }
    }
}
}  // namespace

double programIdleShare(const std::vector<std::string>& keys, double seconds) {
    SdlBackend window;
    WatchedBackend backend(window);
    for (const std::string& key : keys) backend.queueKey(key);
    const double settled = wallSeconds() + kSettleSeconds;
    double cpuStart = -1;
    double wallStart = 0;
    backend.beforePoll = [&] {
        // A negative cpuStart means measuring has not begun; once it has, later polls must not
        // move the start values.
        if (cpuStart >= 0 || wallSeconds() < settled) return;
        cpuStart = cpuSeconds();
        wallStart = wallSeconds();
        backend.endAt(backend.monotonicSeconds() + seconds);
    };
    RunProgram(backend, Settings{});
    return (cpuSeconds() - cpuStart) / (wallSeconds() - wallStart);
}

double bareIdleShare(double seconds) {
    BareSdlWindow window;
    window.present(Frame{Screen::kHiResWidth, Screen::kHeight,
                         std::vector<std::uint8_t>(Screen::kHiResWidth * Screen::kHeight * 4, 0)});
    window.waitForEvents(kSettleSeconds);
    const double cpuStart = cpuSeconds();
    const double wallStart = wallSeconds();
    window.waitForEvents(seconds);
    return (cpuSeconds() - cpuStart) / (wallSeconds() - wallStart);
}

double bareBlinkingShare(double seconds) {
    BareSurfaceWindow window;
    blinkFor(window, kSettleSeconds);
    const double cpuStart = cpuSeconds();
    const double wallStart = wallSeconds();
    blinkFor(window, seconds);
    return (cpuSeconds() - cpuStart) / (wallSeconds() - wallStart);
}
