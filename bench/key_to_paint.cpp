#include "bench/key_to_paint.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/program.h"
#include "bench/bare_surface_window.h"
#include "display/backend/sdl/sdl_backend.h"
#include "tests/support/clocks.h"
#include "tests/support/watched_backend.h"

namespace {

// Long enough for the window to open and the first page to be shown.
constexpr double kSettleSeconds = 1.0;
constexpr auto kBetweenKeys = std::chrono::milliseconds(150);
// Only so that a key never answered cannot hang the run.
constexpr auto kLongestAnswer = std::chrono::seconds(2);

// Types arrow keys into the window from a thread of its own, one after the other once the
// one before was answered, and keeps the time each took.
class KeyTyper {
public:
    ~KeyTyper() { stop(); }

    void start(int keys) {
        thread_ = std::thread([this, keys] {
            for (int i = 0; i < keys && !stopping_; ++i) {
                SDL_Event event{};
                event.type = SDL_KEYDOWN;
                event.key.state = SDL_PRESSED;
                event.key.keysym.sym = i % 2 == 0 ? SDLK_DOWN : SDLK_UP;
                event.key.keysym.scancode = i % 2 == 0 ? SDL_SCANCODE_DOWN : SDL_SCANCODE_UP;
                sentAt_ = wallSeconds();
                waiting_ = true;
                SDL_PushEvent(&event);
                const auto giveUp = std::chrono::steady_clock::now() + kLongestAnswer;
                while (waiting_ && std::chrono::steady_clock::now() < giveUp)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                waiting_ = false;
                std::this_thread::sleep_for(kBetweenKeys);
            }
            done_ = true;
        });
    }

    // Called where the answer to a key has been shown.
    void painted() {
        if (!waiting_) return;
        times_.push_back(wallSeconds() - sentAt_);
        waiting_ = false;
    }

    bool done() const { return done_; }

    std::vector<double> stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        return times_;
    }

private:
    std::thread thread_;
    std::atomic<double> sentAt_{0};
    std::atomic<bool> waiting_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> done_{false};
    std::vector<double> times_;  // written by the window's thread only
};

}  // namespace

std::vector<double> programKeyToPaint(int keys) {
    SdlBackend window;
    WatchedBackend backend(window);
    backend.queueKey("1");
    KeyTyper typer;
    const double settled = wallSeconds() + kSettleSeconds;
    bool typing = false;
    backend.beforePoll = [&] {
        if (!typing && wallSeconds() >= settled) {
            typing = true;
            typer.start(keys);
        }
        if (typer.done()) backend.endAt(0);
    };
    backend.afterPresent = [&typer] { typer.painted(); };
    RunProgram(backend, Settings{});
    return typer.stop();
}

std::vector<double> bareKeyToPaint(int keys) {
    BareSurfaceWindow window;
    KeyTyper typer;
    const double settled = wallSeconds() + kSettleSeconds;
    while (wallSeconds() < settled) {
        SDL_Event event;
        SDL_WaitEventTimeout(&event, 100);
    }
    typer.start(keys);
    bool lit = false;
    while (!typer.done()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100) == 0 || event.type != SDL_KEYDOWN) continue;
        lit = !lit;
        window.paintRow(12, lit);
        typer.painted();
    }
    return typer.stop();
}
