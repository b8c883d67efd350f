#include "bench/idle_cpu.h"

#include "app/program.h"
#include "bench/bare_sdl_window.h"
#include "bench/clocks.h"
#include "bench/watched_backend.h"
#include "display/backend/sdl/sdl_backend.h"

namespace {
// Long enough for the start and the keys' screen to be drawn and shown.
constexpr double kSettleSeconds = 1.0;
}  // namespace

double programIdleShare(const std::vector<std::string>& keys, double seconds) {
    SdlBackend window;
    WatchedBackend backend(window);
    for (const std::string& key : keys) backend.queueKey(key);
    const double settled = wallSeconds() + kSettleSeconds;
    double cpuStart = -1;
    double wallStart = 0;
    backend.beforePoll = [&] {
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
