#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "display/backend/backend.h"
#include "display/backend/sdl/sdl_bell.h"

// The real screen: a full-screen window (Alt+Enter or F11 toggles a window) showing the
// picture 4:3 and letterboxed, keys from SDL events, the bell on the sound device.
class SdlBackend : public Backend {
public:
    // Opens the window; throws std::runtime_error with SDL's reason when it cannot, and
    // when the only video driver is an invisible one that the user did not ask for.
    SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool supportsGraphics() const override { return true; }
    void present(const Frame& frame) override;
    // Both throw ProgramExit{0} once the window has been closed.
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
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    void handle(const SDL_Event& event);
    void handleKeyDown(const SDL_Keysym& key);
    void toggleFullScreen();
    void fitToOutput();
    void redraw();
    void throwIfClosed() const;

    Video video_;
    std::unique_ptr<SDL_Window, Destroy> window_;
    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    std::unique_ptr<SDL_Texture, Destroy> picture_;  // 640x200, every mode
    std::unique_ptr<SDL_Texture, Destroy> scaled_;   // the picture in whole multiples
    SdlBell bell_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    SDL_Rect pictureRect_{};
    bool hasPicture_ = false;
    std::vector<std::uint8_t> doubled_;
    std::deque<std::string> keys_;
    bool closed_ = false;
    Uint64 counterStart_ = SDL_GetPerformanceCounter();
};
