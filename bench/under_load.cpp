#include "bench/under_load.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "app/program.h"
#include "bench/clocks.h"
#include "bench/watched_backend.h"
#include "display/backend/sdl/sdl_backend.h"
#include "tools/replay/screen_text.h"

namespace {

constexpr char kDrumPageLine[] = "Hierboven zie je de trommel van de schroefmaat getekend.";
// From the menu to lesson 2's first drum page, as in the drum scenario.
const char* const kToDrumPage[] = {"2", "\r", "\r", " ", "\r", " ", "\r"};
constexpr int kSpacesToDrumPage = 20;
// The menu's first poll comes before its first frame is shown.
constexpr double kSettleSeconds = 1.0;

// What SDL delivers for one typed letter.
void typeLetter() {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strcpy(event.text.text, "a");
    SDL_PushEvent(&event);
}

void pressF11() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_F11;
    event.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&event);
}

}  // namespace

double sweepCpuShare(int keysTyped, double seconds) {
    SdlBackend window;
    WatchedBackend backend(window);
    for (const char* key : kToDrumPage) backend.queueKey(key);
    for (int i = 0; i < kSpacesToDrumPage; ++i) backend.queueKey(" ");
    Display display(backend);
    double cpuStart = -1;
    double wallStart = 0;
    backend.beforePoll = [&] {
        // The page's first poll comes after its first sweep: the arrow is moving.
        if (cpuStart >= 0 || screenText(display.screen(), 12, 2, std::strlen(kDrumPageLine)) != kDrumPageLine) return;
        for (int i = 0; i < keysTyped; ++i) typeLetter();
        cpuStart = cpuSeconds();
        wallStart = wallSeconds();
        backend.endAt(backend.monotonicSeconds() + seconds);
    };
    runProgram(display, Settings{});
    return (cpuSeconds() - cpuStart) / (wallSeconds() - wallStart);
}

double longestHoldUpWithToggles(int toggles, double seconds) {
    SdlBackend window;
    WatchedBackend backend(window);
    const double settled = wallSeconds() + kSettleSeconds;
    std::thread presser;
    backend.beforePoll = [&] {
        if (presser.joinable() || wallSeconds() < settled) return;
        backend.resetHoldUp();
        backend.endAt(backend.monotonicSeconds() + seconds);
        presser = std::thread([toggles] {
            for (int i = 0; i < toggles; ++i) {
                pressF11();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    };
    runProgram(backend, Settings{});
    presser.join();
    return backend.longestHoldUp();
}
