#include "bench/bare_surface_window.h"

#include <stdexcept>
#include <string>

#include "display/backend/scaling/picture_fit.h"

namespace {
[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }
constexpr int kTextRows = 25;
}  // namespace

BareSurfaceWindow::BareSurfaceWindow() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no video");
    SDL_Rect desktop{0, 0, 1280, 960};
    SDL_GetDisplayBounds(0, &desktop);
    window_ = SDL_CreateWindow("bare SDL", desktop.x, desktop.y, desktop.w, desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (window_ == nullptr) fail("no window");
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) fail("no surface");
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
}

BareSurfaceWindow::~BareSurfaceWindow() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void BareSurfaceWindow::paintRow(int row, bool lit) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) fail("no surface");
    const PixelRect picture = fitPicture(surface->w, surface->h);
    const int top = picture.y + row * picture.height / kTextRows;
    const SDL_Rect area{picture.x, top, picture.width, picture.y + (row + 1) * picture.height / kTextRows - top};
    SDL_FillRect(surface, &area,
                 lit ? SDL_MapRGB(surface->format, 0xAA, 0xAA, 0xAA) : SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurfaceRects(window_, &area, 1);
}
