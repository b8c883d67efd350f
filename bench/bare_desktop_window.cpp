#include "bench/bare_desktop_window.h"

#include <stdexcept>
#include <string>

void FailWithSdlReason(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

SDL_Window* OpenBareDesktopWindow() {
    // Without GL, as the program asks for: otherwise creating a renderer alone probes the
    // GL driver for a third of a second.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailWithSdlReason("no video");
    SDL_Rect desktop{0, 0, 1280, 960};
    SDL_GetDisplayBounds(0, &desktop);
    SDL_Window* window =
        SDL_CreateWindow("bare SDL", desktop.x, desktop.y, desktop.w, desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (window == nullptr) FailWithSdlReason("no window");
    return window;
}
