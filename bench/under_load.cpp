#include "bench/under_load.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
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
constexpr auto kKeyRepeat = std::chrono::milliseconds(33);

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

// Something done beside the program while it runs, stopped when it ends.
class Beside {
public:
    ~Beside() { stop(); }
    void start(std::function<void(const std::atomic<bool>& stopping)> work) {
        thread_ = std::thread([this, work] { work(stopping_); });
    }
    void stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
    }

private:
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The backend's one window, which it does not hand out.
SDL_Window* programWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

struct Span {
    double cpuStart = -1;
    double wallStart = 0;
    double cpuEnd = 0;
    double wallEnd = 0;  // when the program ended, before its window closes
    double share() const { return (cpuEnd - cpuStart) / (wallEnd - wallStart); }
};

// Runs the program to lesson 2's first drum page; once its arrow sweeps, calls arrived and
// measures from there, for seconds at most (the program may end sooner).
Span onSweepingPage(double seconds, const std::function<void()>& arrived) {
    SdlBackend window;
    WatchedBackend backend(window);
    for (const char* key : kToDrumPage) backend.queueKey(key);
    for (int i = 0; i < kSpacesToDrumPage; ++i) backend.queueKey(" ");
    Display display(backend);
    Span span;
    backend.beforePoll = [&] {
        // The page's first poll comes after its first sweep: the arrow is moving.
        if (span.cpuStart >= 0 || screenText(display.screen(), 12, 2, std::strlen(kDrumPageLine)) != kDrumPageLine)
            return;
        arrived();
        span.cpuStart = cpuSeconds();
        span.wallStart = wallSeconds();
        backend.endAt(backend.monotonicSeconds() + seconds);
    };
    RunProgram(display, Settings{});
    span.cpuEnd = cpuSeconds();
    span.wallEnd = wallSeconds();
    return span;
}

}  // namespace

double sweepCpuShare(int keysTyped, double seconds) {
    const Span span = onSweepingPage(seconds, [keysTyped] {
        for (int i = 0; i < keysTyped; ++i) typeLetter();
    });
    return span.share();
}

double sweepCpuShareKeyHeld(double seconds) {
    Beside holder;
    const Span span = onSweepingPage(seconds, [&holder] {
        holder.start([](const std::atomic<bool>& stopping) {
            while (!stopping) {
                typeLetter();
                std::this_thread::sleep_for(kKeyRepeat);
            }
        });
    });
    holder.stop();
    return span.share();
}

double secondsToEndOnSignal() {
    Beside signaller;
    std::atomic<double> sent{0};
    const Span span = onSweepingPage(10, [&] {
        for (int i = 0; i < 30; ++i) typeLetter();
        // Well into the next sweep, long before the key read after it.
        signaller.start([&sent](const std::atomic<bool>&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            sent = wallSeconds();
            kill(getpid(), SIGTERM);
        });
    });
    signaller.stop();
    return span.wallEnd - sent;
}

double longestHoldUpWithToggles(int toggles, double seconds) {
    SdlBackend window;
    WatchedBackend backend(window);
    const double settled = wallSeconds() + kSettleSeconds;
    Beside presser;
    bool pressing = false;
    backend.beforePoll = [&] {
        if (pressing || wallSeconds() < settled) return;
        pressing = true;
        backend.resetHoldUp();
        backend.endAt(backend.monotonicSeconds() + seconds);
        presser.start([toggles](const std::atomic<bool>& stopping) {
            for (int i = 0; i < toggles && !stopping; ++i) {
                pressF11();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    };
    RunProgram(backend, Settings{});
    presser.stop();
    return backend.longestHoldUp();
}

ResizeMemory memoryAcrossResize(int width, int height) {
    SdlBackend window;
    WatchedBackend backend(window);
    ResizeMemory memory;
    int firstWidth = 0;
    int firstHeight = 0;
    double next = wallSeconds() + kSettleSeconds;
    int step = 0;
    // Each step once the one before has been drawn and settled.
    backend.beforePoll = [&] {
        if (wallSeconds() < next) return;
        next = wallSeconds() + kSettleSeconds;
        SDL_Window* shown = programWindow();
        switch (step++) {
        case 0:
            memory.first = residentBytes();
            // Out of full-screen first: there the window keeps the screen's size.
            SDL_SetWindowFullscreen(shown, 0);
            SDL_GetWindowSize(shown, &firstWidth, &firstHeight);
            SDL_SetWindowSize(shown, width, height);
            break;
        case 1:
            memory.grown = residentBytes();
            SDL_SetWindowSize(shown, firstWidth, firstHeight);
            break;
        default: memory.shrunk = residentBytes(); backend.endAt(0);
        }
    };
    RunProgram(backend, Settings{});
    return memory;
}
