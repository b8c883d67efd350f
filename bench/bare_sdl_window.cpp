/*
 * Shows frames through one texture that is kept between calls and stretched over the whole window.
 * The window must exist before the renderer, and the renderer before the texture.
 */
#include "bench/bare_sdl_window.h"

#include "bench/bare_desktop_window.h"
#include "tests/support/clocks.h"

BareSdlWindow::BareSdlWindow() {
    window_ = OpenBareDesktopWindow();
    // Drawn by the processor as the program's window is: a GL renderer would add GL's
    // start-up and do the scaling elsewhere, which is no yardstick for the program.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) FailWithSdlReason("no renderer");
}

BareSdlWindow::~BareSdlWindow() {
    // There is no texture until the first present. Taking down runs in the reverse order of
    // making, with SDL itself last.
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void BareSdlWindow::present(const Frame& frame) {
    // Frames of an unchanged size reuse the texture, so only the upload is paid for again.
    if (texture_ == nullptr || textureWidth_ != frame.width || textureHeight_ != frame.height) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                     frame.height);
        if (texture_ == nullptr) FailWithSdlReason("no texture");
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
    }
    // The row length is in bytes, four to a pixel: 2560 for a width of 640.
    SDL_UpdateTexture(texture_, nullptr, frame.rgba.data(), frame.width * 4);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void BareSdlWindow::waitForEvents(double seconds) {
    const double end = wallSeconds() + seconds;
    for (double left = seconds; left > 0; left = end - wallSeconds()) {
        SDL_Event event;
        // Rounded up, so 0.4 ms left waits 1 ms; a wait of 0 would spin.
        SDL_WaitEventTimeout(&event, static_cast<int>(left * 1000) + 1);
    }
}
