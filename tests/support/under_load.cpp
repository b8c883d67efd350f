#include "tests/support/under_load.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "app/program.h"
#include "display/backend/sdl/sdl_backend.h"
#include "display/screen_text.h"
#include "tests/support/clocks.h"
#include "tests/support/watched_backend.h"
#include "tests/support/window_size_watch.h"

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

bool onDrumPage(const Display& display) {
    return screenText(display.screen(), 12, 2, std::strlen(kDrumPageLine)) == kDrumPageLine;
}

struct Span {
    double cpuStart = -1;
    double wallStart = 0;
    double cpuEnd = 0;
    double wallEnd = 0;  // when the program ended, before its window closes
    int status = -1;
    long waits = 0;
    long earlyWakes = 0;
    bool onPageAtEnd = false;
    double share() const { return (cpuEnd - cpuStart) / (wallEnd - wallStart); }
};

// Runs the program to lesson 2's first drum page; once its arrow sweeps, calls arrived and
// measures from there, for seconds at most (the program may end sooner).
Span onSweepingPage(double seconds, const std::function<void(WatchedBackend&)>& arrived) {
    SdlBackend window;
    WatchedBackend backend(window);
    for (const char* key : kToDrumPage) backend.queueKey(key);
    for (int i = 0; i < kSpacesToDrumPage; ++i) backend.queueKey(" ");
    Display display(backend);
    Span span;
    backend.beforePoll = [&] {
        // The page's first poll comes after its first sweep: the arrow is moving.
        if (span.cpuStart >= 0 || !onDrumPage(display)) return;
        arrived(backend);
        backend.resetCounts();
        span.cpuStart = cpuSeconds();
        span.wallStart = wallSeconds();
        backend.endAt(backend.monotonicSeconds() + seconds);
    };
    span.status = RunProgram(display, Settings{});
    span.cpuEnd = cpuSeconds();
    span.wallEnd = wallSeconds();
    span.waits = backend.waits();
    span.earlyWakes = backend.earlyWakes();
    span.onPageAtEnd = onDrumPage(display);
    return span;
}

SweepRun sweepRunOf(const Span& span, long keysGiven) {
    return SweepRun{span.share(), span.waits, span.earlyWakes, keysGiven, span.onPageAtEnd};
}

void typeLetters(int count) {
    for (int i = 0; i < count; ++i) typeLetter();
}

}  // namespace

double waitWithKeysTypedAhead(int keysTyped, double seconds) {
    SdlBackend window;
    typeLetters(keysTyped);
    window.nextKey();
    const double start = window.monotonicSeconds();
    window.idle(seconds);
    return window.monotonicSeconds() - start;
}

SweepRun sweepWithKeysTyped(int keysTyped, double seconds) {
    const Span span = onSweepingPage(seconds, [keysTyped](WatchedBackend&) { typeLetters(keysTyped); });
    return sweepRunOf(span, keysTyped);
}

SweepRun sweepWithKeyHeld(double seconds) {
    Beside holder;
    std::atomic<long> given{0};
    const Span span = onSweepingPage(seconds, [&](WatchedBackend&) {
        holder.start([&given](const std::atomic<bool>& stopping) {
            while (!stopping) {
                typeLetter();
                ++given;
                std::this_thread::sleep_for(kKeyRepeat);
            }
        });
    });
    holder.stop();
    return sweepRunOf(span, given);
}

double secondsToEndOnSignal() {
    Beside signaller;
    std::atomic<double> sent{0};
    const Span span = onSweepingPage(10, [&](WatchedBackend&) {
        typeLetters(30);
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

SignalledSweep signalDuringSweep(double seconds) {
    long waitsBefore = -1;
    const Span span = onSweepingPage(seconds, [&waitsBefore](WatchedBackend& backend) {
        typeLetters(30);
        backend.beforeIdle = [&backend, &waitsBefore] {
            if (waitsBefore >= 0 || backend.waits() < 2) return;
            waitsBefore = backend.waits();
            // On this thread, so SDL's handler has run before the wait begins.
            raise(SIGTERM);
        };
    });
    return SignalledSweep{span.status, waitsBefore < 0 ? -1 : span.waits - waitsBefore, span.onPageAtEnd};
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
        backend.resetCounts();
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

ToggleBurst f11Burst(int presses) {
    SdlBackend window;
    WatchedBackend backend(window);
    const double settled = wallSeconds() + kSettleSeconds;
    std::optional<WindowSizeWatch> watch;
    ToggleBurst burst;
    backend.beforePoll = [&] {
        if (watch || wallSeconds() < settled) return;
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(programWindow(), &width, &height);
        watch.emplace(SDL_Point{width, height});
        // All of them before the backend next looks at its events.
        for (int i = 0; i < presses; ++i) pressF11();
        backend.endAt(backend.monotonicSeconds() + kSettleSeconds);
    };
    RunProgram(backend, Settings{});
    burst.fullScreen = (SDL_GetWindowFlags(programWindow()) & SDL_WINDOW_FULLSCREEN) != 0;
    burst.windowedSizes = watch ? watch->changes() : -1;
    return burst;
}

ResizeMemory memoryAcrossResize(int width, int height) {
    SdlBackend window;
    WatchedBackend backend(window);
    WindowSizeWatch watch;
    ResizeMemory memory;
    SDL_Point first{0, 0};
    SDL_Point wanted{0, 0};
    double next = wallSeconds() + kSettleSeconds;
    int step = 0;
    // Each step once the size asked for has come and the program has had time to draw it.
    backend.beforePoll = [&] {
        if (wallSeconds() < next) return;
        if (step > 0 && (watch.lastSize().x != wanted.x || watch.lastSize().y != wanted.y)) return;
        next = wallSeconds() + kSettleSeconds;
        SDL_Window* shown = programWindow();
        switch (step++) {
        case 0:
            memory.first = residentBytes();
            // Out of full-screen first: there the window keeps the screen's size.
            SDL_SetWindowFullscreen(shown, 0);
            SDL_GetWindowSize(shown, &first.x, &first.y);
            wanted = SDL_Point{width, height};
            SDL_SetWindowSize(shown, width, height);
            break;
        case 1:
            memory.grown = residentBytes();
            wanted = first;
            SDL_SetWindowSize(shown, first.x, first.y);
            break;
        default: memory.shrunk = residentBytes(); backend.endAt(0);
        }
    };
    RunProgram(backend, Settings{});
    return memory;
}
