#pragma once
#include <SDL.h>

#include <deque>
#include <memory>
#include <string>

#include "display/backend/backend.h"
#include "display/backend/sdl/sdl_bell.h"
#include "display/backend/sdl/window_picture.h"

// The real screen: a full-screen window (Alt+Enter or F11 toggles a window) showing the
// picture 4:3 and letterboxed, keys, presses and the wheel from SDL events (touches arrive
// as presses), the bell on the sound device.
class SdlBackend : public Backend {
public:
    // Opens the window; throws std::runtime_error with SDL's reason when it cannot (no
    // window, or no surface to draw in), and when the only video driver is an invisible one
    // that the user did not ask for.
    SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool supportsGraphics() const override { return true; }
    void present(const Frame& frame) override;
    std::optional<PointerEvent> nextPointer() override;
    std::optional<std::string> nextKey() override;
    void idle(double maxSeconds) override;
    double monotonicSeconds() override;
    double secondsSinceMidnight() override;
    void beep() override { bell_.ring(); }

private:
    // SDL's video subsystem for the lifetime of the backend.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    struct Destroy {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };

    // Handles every queued event, then carries out at most one full-screen toggle and one
    // redraw for all of them.
    void handlePendingEvents();
    void handle(const SDL_Event& event);
    void handleKeyDown(const SDL_KeyboardEvent& event);
    // Into the type-ahead, or dropped with the bell when it is full.
    void queueKey(std::string key);
    // A press at a window point: queued in picture pixels, or dropped on the bars.
    void handlePress(int windowX, int windowY);
    void handleWheel(int steps);
    bool fullScreen() const;
    void toggleFullScreen();
    void throwIfClosed() const;

    Video video_;
    std::unique_ptr<SDL_Window, Destroy> window_;
    WindowPicture picture_;
    SdlBell bell_;
    std::deque<std::string> keys_;
    std::deque<PointerEvent> pointer_;
    unsigned long inputQueued_ = 0;  // keys and pointer events queued so far
    bool toggleWanted_ = false;
    bool redrawWanted_ = false;
    bool closed_ = false;
    Uint64 counterStart_ = SDL_GetPerformanceCounter();
};
